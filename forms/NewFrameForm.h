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

    QLineEdit *Edit1; // the frame's source file
    QToolButton *SpeedButton1; // "..." chooses the source of Edit1
    QLineEdit *Edit2; // the frame's name
    QLineEdit *Edit3; // the left and right margin, digits only
    QLineEdit *Edit4; // the top and bottom margin, digits only
    QComboBox *ComboBox1; // the scroll bars: empty, "yes", "no" or "auto"
    QCheckBox *CheckBox1; // no resizing of the frame
    QLineEdit *Edit5; // the border's width, digits only
    QComboBox *ComboBox2; // the border's colour
    QToolButton *SpeedButton2; // "..." opens the colour picker for ComboBox2
    QCheckBox *CheckBox2; // no border
    QPushButton *BitBtn1; // OK, enabled while a source is given
    QPushButton *BitBtn2; // "Anuluj"
    TFileChooser *OpenDialog1; // the source chooser of SpeedButton1
};
