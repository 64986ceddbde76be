// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/BodyForm.h"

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

TBodyOptions::TBodyOptions(TColorDialog &colors, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("BodyOptions"));
    setWindowTitle(QStringLiteral("Opcje ciała dokumentu"));

    ComboBox1 = Parts::colorBox(this, "ComboBox1");
    SpeedButton2 = Parts::dotsButton(this, "SpeedButton2");
    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1", true);
    ComboBox2 = Parts::colorBox(this, "ComboBox2");
    SpeedButton3 = Parts::dotsButton(this, "SpeedButton3");
    auto *top = new QGridLayout;
    Parts::addFieldRow(top, 0, QStringLiteral("Kolor tła:"), ComboBox1, SpeedButton2);
    Parts::addFieldRow(top, 1, QStringLiteral("Rysunek tła:"), Edit1, SpeedButton1);
    Parts::addFieldRow(top, 2, QStringLiteral("Kolor tekstu:"), ComboBox2, SpeedButton3);

    auto *GroupBox1 = Parts::named(new QGroupBox(QStringLiteral("Kolory odsyłaczy:"), this), "GroupBox1");
    ComboBox3 = Parts::colorBox(GroupBox1, "ComboBox3");
    ComboBox4 = Parts::colorBox(GroupBox1, "ComboBox4");
    ComboBox5 = Parts::colorBox(GroupBox1, "ComboBox5");
    SpeedButton4 = Parts::dotsButton(GroupBox1, "SpeedButton4");
    SpeedButton5 = Parts::dotsButton(GroupBox1, "SpeedButton5");
    SpeedButton6 = Parts::dotsButton(GroupBox1, "SpeedButton6");
    auto *links = new QGridLayout(GroupBox1);
    Parts::addFieldRow(links, 0, QStringLiteral("Kolor zwykłego odsyłacza:"), ComboBox3, SpeedButton4);
    Parts::addFieldRow(links, 1, QStringLiteral("Kolor aktywnego odsyłacza:"), ComboBox4, SpeedButton5);
    Parts::addFieldRow(links, 2, QStringLiteral("Kolor odwiedzonego odsyłacza:"), ComboBox5, SpeedButton6);

    auto *GroupBox2 = Parts::named(new QGroupBox(QStringLiteral("Marginesy:"), this), "GroupBox2");
    Edit2 = Parts::numericField(GroupBox2, "Edit2");
    Edit3 = Parts::numericField(GroupBox2, "Edit3");
    Edit4 = Parts::numericField(GroupBox2, "Edit4");
    auto *margins = new QHBoxLayout(GroupBox2);
    const std::pair<const char16_t *, QLineEdit *> marginFields[] = {
        {u"Lewy:", Edit2}, {u"Prawy:", Edit3}, {u"Górny:", Edit4}};
    for (const auto &[label, field] : marginFields) {
        Parts::digitsWide(field, 5);
        margins->addWidget(Parts::fieldLabel(GroupBox2, QString::fromUtf16(label), field));
        margins->addWidget(field);
        margins->addStretch();
    }

    CheckBox1 = Parts::named(new QCheckBox(QStringLiteral("bez paska przewijania"), this), "CheckBox1");

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    OpenDialog1 = new TFileChooser(
        this, QStringLiteral("OpenDialog1"), QStringLiteral("Wybierz rysunek tła"),
        {FileFilters::Pictures, FileFilters::AllFiles});

    auto *fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(top);
    fieldsColumn->addWidget(GroupBox1);
    fieldsColumn->addWidget(GroupBox2);
    fieldsColumn->addWidget(CheckBox1);
    Parts::fieldsBesideButtons(this, fieldsColumn, buttons);

    Parts::tabOrder({ComboBox1, SpeedButton2, Edit1, SpeedButton1, ComboBox2, SpeedButton3,
                     ComboBox3, SpeedButton4, ComboBox4, SpeedButton5, ComboBox5, SpeedButton6,
                     Edit2, Edit3, Edit4, CheckBox1, BitBtn1, BitBtn2});

    Parts::fileButton(SpeedButton1, Edit1, *OpenDialog1);
    const std::pair<QToolButton *, QComboBox *> colorButtons[] = {
        {SpeedButton2, ComboBox1}, {SpeedButton3, ComboBox2}, {SpeedButton4, ComboBox3},
        {SpeedButton5, ComboBox4}, {SpeedButton6, ComboBox5}};
    for (const auto &[button, box] : colorButtons)
        Parts::colourButton(button, box, colors);
}

PageMarkup::BodyFields TBodyOptions::fields() const
{
    return {ComboBox1->currentText(), Edit1->text(),          ComboBox2->currentText(),
            ComboBox3->currentText(), ComboBox4->currentText(), ComboBox5->currentText(),
            Edit2->text(),            Edit3->text(),            Edit4->text(),
            CheckBox1->isChecked()};
}

QString TBodyOptions::BodyStartTag() const
{
    return PageMarkup::BodyStartTag(fields());
}

void TBodyOptions::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TBodyOptions::FormShow()
{
    // The scroll bar box keeps its state from the last use.
    for (QComboBox *box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        box->setEditText(QString());
    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4})
        field->clear();
    ComboBox1->setFocus();
}
