// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/NewDListItemForm.h"

#include "pickers/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TNewDListItem::TNewDListItem(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("NewDListItem"));
    setWindowTitle(QStringLiteral("Nowy element listy opisowej"));

    auto *label1 = Parts::named(new QLabel(QStringLiteral("Nagłówek:"), this), "Label1");
    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    auto *label2 = Parts::named(new QLabel(QStringLiteral("Definicja:"), this), "Label2");
    Memo1 = Parts::multiLineField(this, "Memo1");
    Memo1->setFixedSize(300, 140);
    label1->setBuddy(Edit1);
    label2->setBuddy(Memo1);
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn1->setEnabled(false);
    BitBtn2 = buttons.cancel;

    auto *grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 1, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 1, 1);
    Parts::fieldsBesideButtons(this, grid, buttons);

    Parts::tabOrder({Edit1, Memo1, BitBtn1, BitBtn2});

    connect(Edit1, &QLineEdit::textChanged, this, &TNewDListItem::Edit1Change);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TNewDListItem::Edit1Change);
}

TagMarkup::DefinitionItem TNewDListItem::fields() const
{
    return {Edit1->text(), Parts::crLfText(Memo1)};
}

void TNewDListItem::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TNewDListItem::FormShow()
{
    Edit1->clear();
    Memo1->clear();
    Edit1Change();
    Edit1->setFocus();
}

void TNewDListItem::Edit1Change()
{
    BitBtn1->setEnabled(!Edit1->text().isEmpty() && !Memo1->document()->isEmpty());
}
