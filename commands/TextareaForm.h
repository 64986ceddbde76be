#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The TEXTAREA dialog: columns, rows and the initial text.
class TTextareaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TTextareaDialog(QWidget *parent = nullptr);

    QString columnsText() const;
    QString rowsText() const;
    // The initial text as typed, its line breaks CR LF.
    QString initialText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
