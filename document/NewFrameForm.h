#pragma once

#include "document/PageMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColorDialog;
class TFileChooser;

// The dialog of one frame: its source, which OK needs, its name and the
// attributes of its FRAME tag.
class TNewFrameOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TNewFrameOptions(TColorDialog &colors, QWidget *parent = nullptr);

    // The frame row the fields make: source, name and attribute text.
    PageMarkup::FrameRow frameRow() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Edit1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();

    TColorDialog &m_colors;
    QLineEdit *Edit1;
    QToolButton *SpeedButton1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QComboBox *ComboBox1;
    QCheckBox *CheckBox1;
    QLineEdit *Edit5;
    QComboBox *ComboBox2;
    QToolButton *SpeedButton2;
    QCheckBox *CheckBox2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    TFileChooser *OpenDialog1;
};
