// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/NewFrameForm.h"

#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TNewFrameOptions::TNewFrameOptions(TColorDialog &colors, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("NewFrameOptions"));
    setWindowTitle(QStringLiteral("Nowa ramka"));

    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1", true);
    Edit2 = Parts::named(new QLineEdit(this), "Edit2");
    auto *source = new QGridLayout;
    source->addWidget(Parts::fieldLabel(this, QStringLiteral("Plik źródłowy ramki:"), Edit1), 0, 0, 1, 2);
    source->addWidget(Edit1, 1, 0);
    source->addWidget(SpeedButton1, 1, 1);
    auto *name = new QHBoxLayout;
    name->addWidget(Parts::fieldLabel(this, QStringLiteral("Nazwa ramki:"), Edit2));
    name->addWidget(Edit2, 1);

    auto *GroupBox1 = Parts::named(new QGroupBox(QStringLiteral("Marginesy:"), this), "GroupBox1");
    Edit3 = Parts::numericField(GroupBox1, "Edit3");
    Edit4 = Parts::numericField(GroupBox1, "Edit4");
    Parts::digitsWide(Edit3, 5);
    Parts::digitsWide(Edit4, 5);
    auto *margins = new QHBoxLayout(GroupBox1);
    margins->addWidget(Parts::fieldLabel(GroupBox1, QStringLiteral("Lewy / prawy:"), Edit3));
    margins->addWidget(Edit3);
    margins->addStretch();
    margins->addWidget(Parts::fieldLabel(GroupBox1, QStringLiteral("Górny / dolny:"), Edit4));
    margins->addWidget(Edit4);

    ComboBox1 = Parts::named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems({QString(), QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("auto")});
    CheckBox1 = Parts::named(
        new QCheckBox(QStringLiteral("brak możliwości zmiany rozmiaru ramki"), this), "CheckBox1");
    Edit5 = Parts::numericField(this, "Edit5");
    Parts::digitsWide(Edit5, 5);
    ComboBox2 = Parts::colorBox(this, "ComboBox2");
    SpeedButton2 = Parts::dotsButton(this, "SpeedButton2");
    CheckBox2 = Parts::named(new QCheckBox(QStringLiteral("brak obramowania ramki"), this), "CheckBox2");
    auto *looks = new QGridLayout;
    looks->addWidget(Parts::fieldLabel(this, QStringLiteral("paski przewijania:"), ComboBox1), 0, 0);
    looks->addWidget(ComboBox1, 0, 1, Qt::AlignLeft);
    looks->addWidget(CheckBox1, 1, 0, 1, 3);
    looks->addWidget(Parts::fieldLabel(this, QStringLiteral("szerokość obramowania ramki:"), Edit5), 2, 0);
    looks->addWidget(Edit5, 2, 1, Qt::AlignLeft);
    Parts::addFieldRow(looks, 3, QStringLiteral("kolor obramowania ramki:"), ComboBox2, SpeedButton2);
    looks->addWidget(CheckBox2, 4, 0, 1, 3);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"),
                                   QStringLiteral("Wybierz źródło ramki"),
                                   {FileFilters::Documents, FileFilters::AllFiles});

    auto *fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(source);
    fieldsColumn->addLayout(name);
    fieldsColumn->addWidget(GroupBox1);
    fieldsColumn->addLayout(looks);
    Parts::fieldsBesideButtons(this, fieldsColumn, buttons);

    Parts::tabOrder({Edit1, SpeedButton1, Edit2, Edit3, Edit4, ComboBox1, CheckBox1, Edit5,
                     ComboBox2, SpeedButton2, CheckBox2, BitBtn1, BitBtn2});

    connect(Edit1, &QLineEdit::textChanged, this, &TNewFrameOptions::Edit1Change);
    Parts::fileButton(SpeedButton1, Edit1, *OpenDialog1);
    Parts::colourButton(SpeedButton2, ComboBox2, colors);
}

PageMarkup::FrameRow TNewFrameOptions::frameRow() const
{
    const PageMarkup::FrameFields f{Edit3->text(),          Edit4->text(),        ComboBox1->currentText(),
                                    CheckBox1->isChecked(), Edit5->text(),        ComboBox2->currentText(),
                                    CheckBox2->isChecked()};
    return {Edit1->text(), Edit2->text(), PageMarkup::frameAttributeText(f)};
}

void TNewFrameOptions::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TNewFrameOptions::FormShow()
{
    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5})
        field->clear();
    ComboBox1->setCurrentIndex(0);
    CheckBox1->setChecked(false);
    ComboBox2->setEditText(QString());
    CheckBox2->setChecked(false);
    Edit1Change();
    Edit1->setFocus();
}

void TNewFrameOptions::Edit1Change()
{
    BitBtn1->setEnabled(!Edit1->text().isEmpty());
}
