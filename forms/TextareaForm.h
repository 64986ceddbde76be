// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The TEXTAREA dialog: columns, rows and the initial text.
class TTextareaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TTextareaDialog(QWidget *parent = nullptr);

    // The initial text as typed, its line breaks CR LF.
    TagMarkup::TextareaFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QLineEdit *Edit1 = nullptr; // the columns, digits only
    QLineEdit *Edit2 = nullptr; // the rows, digits only
    QPlainTextEdit *Memo1 = nullptr; // the initial text
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
