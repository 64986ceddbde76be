// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchFields.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The replace dialog: a search text, its replacement and the options, shown
// without blocking the main window; each button emits its request and the
// window does the work.
class TReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget *parent = nullptr);

    SearchFields fields() const;

signals:
    void findNext();
    void replace();
    void replaceAll();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // The texts and options are kept between showings; the search text is
    // selected for retyping.
    void FormShow();
    void updateButtons();

    QLineEdit *Edit1;      // the search text
    QLineEdit *Edit2;      // the replacement
    QCheckBox *CheckBox1;  // match case
    QCheckBox *CheckBox2;  // whole words
    QCheckBox *CheckBox3;  // regular expression
    QCheckBox *CheckBox4;  // only in the selection
    QRadioButton *RadioButton1; // up
    QRadioButton *RadioButton2; // down
    QPushButton *Button1;  // find next
    QPushButton *Button2;  // replace
    QPushButton *Button3;  // replace all
    QPushButton *Button4;  // close
};
