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

// The body options dialog: colours, background picture, margins and the
// scroll bar of a page's BODY; the check box keeps its state between uses.
class TBodyOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TBodyOptions(TColorDialog &colors, QWidget *parent = nullptr);

    PageMarkup::BodyFields fields() const;
    // The BODY start tag of the fields as they stand.
    QString BodyStartTag() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void SpeedButton1Click();
    void pickColor(QComboBox *target);

    TColorDialog &m_colors;
    QComboBox *ComboBox1;
    QToolButton *SpeedButton2;
    QLineEdit *Edit1;
    QToolButton *SpeedButton1;
    QComboBox *ComboBox2;
    QToolButton *SpeedButton3;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QComboBox *ComboBox5;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    QToolButton *SpeedButton6;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    TFileChooser *OpenDialog1;
};
