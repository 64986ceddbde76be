// SPDX-License-Identifier: GPL-3.0-or-later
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

    QComboBox *ComboBox1; // the background colour
    QToolButton *SpeedButton2; // "..." opens the colour picker for ComboBox1
    QLineEdit *Edit1; // the background picture
    QToolButton *SpeedButton1; // "..." chooses the picture of Edit1
    QComboBox *ComboBox2; // the text colour
    QToolButton *SpeedButton3; // "..." opens the colour picker for ComboBox2
    QComboBox *ComboBox3; // the colour of a link
    QComboBox *ComboBox4; // the colour of an active link
    QComboBox *ComboBox5; // the colour of a visited link
    QToolButton *SpeedButton4; // "..." opens the colour picker for ComboBox3
    QToolButton *SpeedButton5; // "..." opens the colour picker for ComboBox4
    QToolButton *SpeedButton6; // "..." opens the colour picker for ComboBox5
    QLineEdit *Edit2; // the left margin, digits only
    QLineEdit *Edit3; // the right margin, digits only
    QLineEdit *Edit4; // the top margin, digits only
    QCheckBox *CheckBox1; // "bez paska przewijania", kept between uses
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // "Anuluj"
    TFileChooser *OpenDialog1; // the picture chooser of SpeedButton1
};
