#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The item dialog of the definition list: one term and its definition.
class TNewDListItem : public QDialog
{
    Q_OBJECT
public:
    explicit TNewDListItem(QWidget *parent = nullptr);

    QString term() const;
    // The definition with its line breaks as CR LF.
    QString definition() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Edit1Change();

    QLineEdit *Edit1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
