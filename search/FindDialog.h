// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchFields.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The find dialog: a search text and its options, shown without blocking the
// main window; each press of "Znajdź następny" emits findNext().
class TFindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFindDialog(QWidget *parent = nullptr);

    // The search text and options as one set (down, the text as typed).
    SearchFields fields() const;

    // Whether a search since the dialog was last shown found something: a
    // search that then finds nothing leaves the dialog open.
    bool foundBefore() const { return m_foundBefore; }
    void setFoundBefore(bool found) { m_foundBefore = found; }

signals:
    void findNext();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // The search text is kept between showings; it is selected for retyping.
    void FormShow();
    void updateFindButton();

    QLineEdit *Edit1; // the search text, kept between showings
    QCheckBox *CheckBox1; // match the letter case
    QCheckBox *CheckBox2; // whole words only
    QPushButton *Button1; // "Znajdź następny", enabled while there is a search text
    QPushButton *Button2; // "Anuluj" closes the dialog
    bool m_foundBefore = false;
};
