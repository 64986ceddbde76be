// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ParagrafForm.h"

#include "pickers/DialogParts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TParagrafDialog::TParagrafDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("ParagrafDialog"));
    setWindowTitle(QStringLiteral("Właściwości akapitu"));

    auto *label1 = Parts::named(new QLabel(QStringLiteral("Wyrównanie akapitu:"), this), "Label1");
    ComboBox1 = Parts::named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems({QString(), QStringLiteral("left"), QStringLiteral("right"),
                         QStringLiteral("center"), QStringLiteral("justify")});
    label1->setBuddy(ComboBox1);
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *row = new QHBoxLayout;
    row->addWidget(label1);
    row->addWidget(ComboBox1, 1);
    Parts::fieldsBesideButtons(this, row, buttons);
    ComboBox1->setMinimumWidth(120);

    Parts::tabOrder({ComboBox1, BitBtn1, BitBtn2});
}

TagMarkup::ParagraphFields TParagrafDialog::fields() const { return {ComboBox1->currentText()}; }

void TParagrafDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TParagrafDialog::FormShow()
{
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setFocus();
}
