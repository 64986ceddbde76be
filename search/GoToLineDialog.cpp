// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/GoToLineDialog.h"

#include "pickers/DialogParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TGoToLineDialog::TGoToLineDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
    , Label1(Parts::named(new QLabel(this), "Label1"))
    , SpinEdit1(Parts::named(new QSpinBox(this), "SpinEdit1"))
{
    setObjectName(QStringLiteral("GoToLineDialog"));
    setWindowTitle(QStringLiteral("Przejdź do wiersza"));
    Label1->setBuddy(SpinEdit1);
    SpinEdit1->setMinimumWidth(120);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(SpinEdit1);
    layout->addLayout(Parts::buttonRow(buttons));
    Parts::tabOrder({SpinEdit1, static_cast<QWidget *>(buttons.ok), buttons.cancel});
}

void TGoToLineDialog::setFields(const Fields &fields)
{
    m_lineCount = qMax(1, fields.lineCount);
    Label1->setText(QStringLiteral("&Numer wiersza (1–%1):").arg(m_lineCount));
    SpinEdit1->setRange(1, m_lineCount);
    SpinEdit1->setValue(qBound(1, fields.line, m_lineCount));
    SpinEdit1->selectAll();
    SpinEdit1->setFocus();
}

TGoToLineDialog::Fields TGoToLineDialog::fields() const
{
    return {SpinEdit1->value(), m_lineCount};
}
