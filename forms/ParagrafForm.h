// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// The paragraph dialog: the alignment of a P element, or none.
class TParagrafDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TParagrafDialog(QWidget *parent = nullptr);

    // The chosen alignment; empty for the empty item.
    TagMarkup::ParagraphFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QComboBox *ComboBox1 = nullptr; // the alignment list, its first item empty
    QPushButton *BitBtn1 = nullptr; // OK, focused when shown
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
