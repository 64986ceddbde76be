// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindDialog.h"

#include "pickers/DialogParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Parts = DialogParts;

TFindDialog::TFindDialog(QWidget *parent)
    : QDialog(parent)
    , Edit1(Parts::named(new QLineEdit(this), "Edit1"))
    , CheckBox1(Parts::named(new QCheckBox(QStringLiteral("Uwzględniaj &wielkość liter"), this),
                             "CheckBox1"))
    , CheckBox2(
          Parts::named(new QCheckBox(QStringLiteral("&Tylko całe wyrazy"), this), "CheckBox2"))
    , Button1(Parts::named(new QPushButton(QStringLiteral("&Znajdź następny"), this), "Button1"))
    , Button2(Parts::cancelButton(this, "Button2"))
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Znajdź"));
    setModal(false);

    auto *label = new QLabel(QStringLiteral("Z&najdź:"), this);
    label->setBuddy(Edit1);

    // The search always goes down; the direction is shown but cannot change.
    auto *direction = Parts::named(new QGroupBox(QStringLiteral("Kierunek"), this), "GroupBox1");
    auto *up = new QRadioButton(QStringLiteral("W górę"), direction);
    auto *down = new QRadioButton(QStringLiteral("W dół"), direction);
    down->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up);
    directionLayout->addWidget(down);
    direction->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(CheckBox1, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2, 3, 1);
    grid->addWidget(CheckBox2, 2, 0, 1, 2);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(Parts::buttonColumn(Button1, Button2));

    Button1->setDefault(true);
    Parts::tabOrder({Edit1, CheckBox1, CheckBox2, Button1, Button2});

    connect(Button1, &QPushButton::clicked, this, &TFindDialog::findNext);
    connect(Edit1, &QLineEdit::textChanged, this, &TFindDialog::updateFindButton);
    updateFindButton();
}

SearchFields TFindDialog::fields() const
{
    SearchFields f;
    f.findText = Edit1->text();
    f.matchCase = CheckBox1->isChecked();
    f.wholeWord = CheckBox2->isChecked();
    return f;
}

void TFindDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFindDialog::FormShow()
{
    m_foundBefore = false;
    Edit1->selectAll();
    Edit1->setFocus();
}

void TFindDialog::updateFindButton()
{
    Button1->setEnabled(!Edit1->text().isEmpty());
}
