// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColorDialog;

// The font dialog: a size and a colour for a FONT element.
class TFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFontDialog(TColorDialog &colors, QWidget *parent = nullptr);

    TagMarkup::FontFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QLineEdit *Edit1 = nullptr; // the size, digits only
    QComboBox *ComboBox1 = nullptr; // the colour, a name or any typed text
    QToolButton *SpeedButton1 = nullptr; // "..." opens the colour picker for ComboBox1
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
