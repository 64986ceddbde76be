// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextareaForm.h"

#include "pickers/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TTextareaDialog::TTextareaDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("TextareaDialog"));
    setWindowTitle(QStringLiteral("Opcje pola tekstowego"));

    Edit1 = Parts::numericField(this, "Edit1");
    Edit2 = Parts::numericField(this, "Edit2");
    Memo1 = Parts::multiLineField(this, "Memo1");
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *grid = new QGridLayout;
    Parts::addFieldRow(grid, 0, QStringLiteral("Ilość znaków w poziomie:"), Edit1);
    Parts::addFieldRow(grid, 1, QStringLiteral("Ilość znaków w pionie:"), Edit2);
    auto *fields = new QVBoxLayout;
    fields->addLayout(grid);
    fields->addWidget(Parts::fieldLabel(this, QStringLiteral("Tekst początkowy:"), Memo1));
    fields->addWidget(Memo1, 1);
    Memo1->setMinimumSize(200, 80);
    Parts::fieldsBesideButtons(this, fields, buttons);

    Parts::tabOrder({Edit1, Edit2, Memo1, BitBtn1, BitBtn2});
}

TagMarkup::TextareaFields TTextareaDialog::fields() const
{
    return {.columns = Edit1->text(), .rows = Edit2->text(), .initialText = Parts::crLfText(Memo1)};
}

void TTextareaDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TTextareaDialog::FormShow()
{
    Edit1->clear();
    Edit2->clear();
    Memo1->clear();
    Edit1->setFocus();
}
