#include "app/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(QWidget *parent)
    : QDialog(parent)
    , Edit1(new QLineEdit(this))
    , CheckBox1(new QCheckBox(QStringLiteral("Uwzględniaj &wielkość liter"), this))
    , CheckBox2(new QCheckBox(QStringLiteral("&Tylko całe wyrazy"), this))
    , Button1(new QPushButton(QStringLiteral("&Znajdź następny"), this))
    , Button2(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Znajdź"));
    setModal(false);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *label = new QLabel(QStringLiteral("Z&najdź:"), this);
    label->setBuddy(Edit1);

    // The search always goes down; the direction is shown but cannot change.
    auto *direction = new QGroupBox(QStringLiteral("Kierunek"), this);
    direction->setObjectName(QStringLiteral("GroupBox1"));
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

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    Button1->setDefault(true);
    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TFindDialog::findNext);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, &TFindDialog::updateFindButton);
    updateFindButton();
}

QString TFindDialog::findText() const
{
    return Edit1->text();
}

void TFindDialog::setFindText(const QString &text)
{
    Edit1->setText(text);
}

bool TFindDialog::matchCase() const
{
    return CheckBox1->isChecked();
}

bool TFindDialog::wholeWord() const
{
    return CheckBox2->isChecked();
}

void TFindDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFindDialog::FormShow()
{
    Edit1->selectAll();
    Edit1->setFocus();
}

void TFindDialog::updateFindButton()
{
    Button1->setEnabled(!Edit1->text().isEmpty());
}
