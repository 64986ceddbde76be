#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

// The paragraph dialog: the alignment of a P element, or none.
class TParagrafDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TParagrafDialog(QWidget *parent = nullptr);

    // The chosen alignment; empty for the empty item.
    QString alignment() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QComboBox *ComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
