// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FormInputForm.h"

#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

namespace {

const QStringList &inputTypes()
{
    static const QStringList types{
        QStringLiteral("SUBMIT"),   QStringLiteral("RESET"), QStringLiteral("BUTTON"),
        QStringLiteral("TEXT"),     QStringLiteral("PASSWORD"), QStringLiteral("CHECKBOX"),
        QStringLiteral("RADIO"),    QStringLiteral("IMAGE"), QStringLiteral("HIDDEN")};
    return types;
}

// The type a menu caption stands for, by its second character ("Ra&dio...":
// 'a'); -1 for a caption that names none.
int typeOfCaption(const QString &caption)
{
    static const QString keys = QStringLiteral("SRBTPCaIH");
    return caption.size() < 2 ? -1 : int(keys.indexOf(caption.at(1)));
}

} // namespace

TFormInputDialog::TFormInputDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("FormInputDialog"));
    setWindowTitle(QStringLiteral("Pole formularza"));
    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"),
                                   QStringLiteral("Wybierz rysunek"),
                                   {FileFilters::Pictures, FileFilters::AllFiles});

    ComboBox1 = Parts::named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems(inputTypes());
    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    Edit2 = Parts::named(new QLineEdit(this), "Edit2");
    CheckBox1 = Parts::named(new QCheckBox(QStringLiteral("Zaznaczony"), this), "CheckBox1");
    Label4 = Parts::named(new QLabel(QStringLiteral("Max. długość tekstu:"), this), "Label4");
    Edit3 = Parts::numericField(this, "Edit3");
    Label5 = Parts::named(new QLabel(QStringLiteral("Wielkość:"), this), "Label5");
    Edit4 = Parts::numericField(this, "Edit4");
    Label6 = Parts::named(new QLabel(QStringLiteral("Rysunek:"), this), "Label6");
    Edit5 = Parts::named(new QLineEdit(this), "Edit5");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1");
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *grid = new QGridLayout;
    grid->addWidget(Parts::named(new QLabel(QStringLiteral("Typ:"), this), "Label1"), 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(Parts::named(new QLabel(QStringLiteral("Nazwa:"), this), "Label2"), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(Parts::named(new QLabel(QStringLiteral("Napis:"), this), "Label3"), 2, 0);
    grid->addWidget(Edit2, 2, 1, 1, 2);
    grid->addWidget(CheckBox1, 3, 1, 1, 2);
    grid->addWidget(Label4, 4, 0);
    grid->addWidget(Edit3, 4, 1, 1, 2);
    grid->addWidget(Label5, 5, 0);
    grid->addWidget(Edit4, 5, 1, 1, 2);
    grid->addWidget(Label6, 6, 0);
    grid->addWidget(Edit5, 6, 1);
    grid->addWidget(SpeedButton1, 6, 2);
    Label4->setBuddy(Edit3);
    Label5->setBuddy(Edit4);
    Label6->setBuddy(Edit5);
    Parts::fieldsBesideButtons(this, grid, buttons);

    Parts::tabOrder({ComboBox1, Edit1, Edit2, CheckBox1, Edit3, Edit4, Edit5, SpeedButton1,
                     BitBtn1, BitBtn2});

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormInputDialog::ComboBox1Change);
    Parts::fileButton(SpeedButton1, Edit5, *OpenDialog1);
}

namespace {

// A disabled field keeps its text, but its type does not use it.
QString inUse(const QLineEdit *field)
{
    return field->isEnabled() ? field->text() : QString();
}

} // namespace

TagMarkup::InputFields TFormInputDialog::fields() const
{
    return {.type = ComboBox1->currentText(),
            .name = Edit1->text(),
            .value = Edit2->text(),
            .checked = CheckBox1->isEnabled() && CheckBox1->isChecked(),
            .maxLength = inUse(Edit3),
            .size = inUse(Edit4),
            .picture = inUse(Edit5)};
}

void TFormInputDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFormInputDialog::FormShow()
{
    const int type = typeOfCaption(m_inputItemCaption);
    if (type >= 0)
        ComboBox1->setCurrentIndex(type);
    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5})
        field->clear();
    CheckBox1->setChecked(false);
    ComboBox1Change();
    ComboBox1->setFocus();
}

void TFormInputDialog::ComboBox1Change()
{
    const QString type = ComboBox1->currentText();
    const bool text = type == QLatin1String("TEXT") || type == QLatin1String("PASSWORD");
    const bool box = type == QLatin1String("CHECKBOX") || type == QLatin1String("RADIO");
    const bool image = type == QLatin1String("IMAGE");
    CheckBox1->setEnabled(box);
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Edit3),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(Edit4)})
        w->setEnabled(text);
    for (QWidget *w : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(Edit5),
                       static_cast<QWidget *>(SpeedButton1)})
        w->setEnabled(image);
}
