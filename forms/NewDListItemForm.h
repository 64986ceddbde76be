// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The item dialog of the definition list: one term and its definition.
class TNewDListItem : public QDialog
{
    Q_OBJECT
public:
    explicit TNewDListItem(QWidget *parent = nullptr);

    // The term and the definition, its line breaks as CR LF.
    TagMarkup::DefinitionItem fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Edit1Change();

    QLineEdit *Edit1 = nullptr; // the term
    QPlainTextEdit *Memo1 = nullptr; // the definition, of one or more lines
    QPushButton *BitBtn1 = nullptr; // OK, enabled while both fields hold text
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
