#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;
class QTreeWidget;
class TNewDListItem;

// The definition list dialog: the terms and definitions collected for a DL.
class TDListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TDListDialog(TNewDListItem &newItem, QWidget *parent = nullptr);

    int itemCount() const;
    QString term(int row) const;
    // The definition of a row with its CR LF line breaks.
    QString definition(int row) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void addRow(const QString &term, const QString &definition);

    TNewDListItem &m_newItem;
    QTreeWidget *ListView1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
