// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ReplaceDialog.h"

#include "pickers/DialogParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TReplaceDialog::TReplaceDialog(QWidget *parent)
    : QDialog(parent)
    , Edit1(Parts::named(new QLineEdit(this), "Edit1"))
    , Edit2(Parts::named(new QLineEdit(this), "Edit2"))
    , CheckBox1(Parts::named(new QCheckBox(QStringLiteral("Uwzględniaj &wielkość liter"), this), "CheckBox1"))
    , CheckBox2(Parts::named(new QCheckBox(QStringLiteral("&Tylko całe wyrazy"), this), "CheckBox2"))
    , CheckBox3(Parts::named(new QCheckBox(QStringLiteral("Wyrażenie &regularne"), this), "CheckBox3"))
    , CheckBox4(Parts::named(new QCheckBox(QStringLiteral("tylko w zaznacz&eniu"), this), "CheckBox4"))
    , RadioButton1(Parts::named(new QRadioButton(QStringLiteral("W &górę")), "RadioButton1"))
    , RadioButton2(Parts::named(new QRadioButton(QStringLiteral("W &dół")), "RadioButton2"))
    , Button1(Parts::named(new QPushButton(QStringLiteral("&Znajdź następny"), this), "Button1"))
    , Button2(Parts::named(new QPushButton(QStringLiteral("Z&amień"), this), "Button2"))
    , Button3(Parts::named(new QPushButton(QStringLiteral("Zamień w&szystko"), this), "Button3"))
    , Button4(Parts::named(new QPushButton(QStringLiteral("Zam&knij"), this), "Button4"))
{
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setWindowTitle(QStringLiteral("Zamień"));
    setModal(false);

    auto *findLabel = new QLabel(QStringLiteral("Z&najdź:"), this);
    findLabel->setBuddy(Edit1);
    auto *replaceLabel = new QLabel(QStringLiteral("Za&mień na:"), this);
    replaceLabel->setBuddy(Edit2);

    auto *direction = Parts::named(new QGroupBox(QStringLiteral("Kierunek"), this), "GroupBox1");
    auto *directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(RadioButton1);
    directionLayout->addWidget(RadioButton2);
    RadioButton2->setChecked(true);

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 2);
    grid->addWidget(CheckBox1, 2, 0, 1, 2);
    grid->addWidget(CheckBox2, 3, 0, 1, 2);
    grid->addWidget(CheckBox3, 4, 0, 1, 2);
    grid->addWidget(CheckBox4, 5, 0, 1, 2);
    grid->addWidget(direction, 2, 2, 4, 1);
    grid->setRowStretch(6, 1);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    Button1->setDefault(true);
    Parts::pressFocusedButtons(this);
    Parts::tabOrder({Edit1, Edit2, CheckBox1, CheckBox2, CheckBox3, CheckBox4, RadioButton1, RadioButton2,
                     Button1, Button2, Button3, Button4});

    connect(Button1, &QPushButton::clicked, this, &TReplaceDialog::findNext);
    connect(Button2, &QPushButton::clicked, this, &TReplaceDialog::replace);
    connect(Button3, &QPushButton::clicked, this, &TReplaceDialog::replaceAll);
    connect(Button4, &QPushButton::clicked, this, &TReplaceDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, &TReplaceDialog::updateButtons);
    updateButtons();
}

SearchFields TReplaceDialog::fields() const
{
    SearchFields f;
    f.findText = Edit1->text();
    f.replaceText = Edit2->text();
    f.matchCase = CheckBox1->isChecked();
    f.wholeWord = CheckBox2->isChecked();
    f.regex = CheckBox3->isChecked();
    f.inSelection = CheckBox4->isChecked();
    f.backward = RadioButton1->isChecked();
    return f;
}

void TReplaceDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TReplaceDialog::FormShow()
{
    Edit1->selectAll();
    Edit1->setFocus();
}

void TReplaceDialog::updateButtons()
{
    const bool hasText = !Edit1->text().isEmpty();
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setEnabled(hasText);
}
