// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FontForm.h"

#include "pickers/DialogParts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TFontDialog::TFontDialog(TColorDialog &colors, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Czcionka"));

    auto *label1 = Parts::named(new QLabel(QStringLiteral("Rozmiar czcionki:"), this), "Label1");
    Edit1 = Parts::numericField(this, "Edit1");
    auto *label2 =
        Parts::named(new QLabel(QStringLiteral("(3 = rozmiar podstawowy)"), this), "Label2");
    auto *label3 = Parts::named(new QLabel(QStringLiteral("Kolor czcionki:"), this), "Label3");
    ComboBox1 = Parts::colorBox(this, "ComboBox1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1");
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    label1->setBuddy(Edit1);
    label3->setBuddy(ComboBox1);

    auto *grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 0, 2, 1, 2);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(ComboBox1, 1, 1, 1, 2);
    grid->addWidget(SpeedButton1, 1, 3);
    Parts::fieldsBesideButtons(this, grid, buttons);

    Parts::tabOrder({Edit1, ComboBox1, SpeedButton1, BitBtn1, BitBtn2});

    Parts::colourButton(SpeedButton1, ComboBox1, colors);
}

TagMarkup::FontFields TFontDialog::fields() const
{
    return {Edit1->text(), ComboBox1->currentText()};
}

void TFontDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFontDialog::FormShow()
{
    Edit1->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Edit1->setFocus();
}
