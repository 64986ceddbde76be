// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StyleForm.h"

#include "document/StyleProperties.h"
#include "pickers/DialogParts.h"
#include "pickers/GetString.h"
#include "prompts/UserPrompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Parts = DialogParts;
using StyleProperties::Picker;

namespace {

const int PicturesFilter = 2;
const int PointsUnit = 1;

QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = Parts::named(new QComboBox(parent), name);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// Keeps its place in the layout while hidden, so that the row does not move.
template <typename T>
T *keepingPlace(T *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

QToolButton *actionButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = Parts::named(new QToolButton(parent), name);
    button->setText(caption);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

TStyleDialog::TStyleDialog(TColorDialog &colors, TGetStringForm &prompt, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
    , m_prompt(prompt)
{
    setObjectName(QStringLiteral("StyleDialog"));
    setWindowTitle(QStringLiteral("Edytor Stylów"));

    auto *label1 = Parts::named(new QLabel(QStringLiteral("Znacznik:"), this), "Label1");
    ComboBox1 = Parts::named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(StyleProperties::tags());
    auto *label2 = Parts::named(new QLabel(QStringLiteral("Właściwość:"), this), "Label2");
    ComboBox2 = keepingPlace(choiceList(this, "ComboBox2", StyleProperties::shortList()));
    ComboBox3 = keepingPlace(choiceList(this, "ComboBox3", StyleProperties::longList()));
    auto *label3 = Parts::named(new QLabel(QStringLiteral("Wartość:"), this), "Label3");
    ComboBox4 = Parts::named(new QComboBox(this), "ComboBox4");
    ComboBox4->setMinimumContentsLength(12);
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox5 = choiceList(this, "ComboBox5",
                           {QStringLiteral("%"), QStringLiteral("pt"), QStringLiteral("cm"),
                            QStringLiteral("mm"), QStringLiteral("in")});
    SpeedButton1 = keepingPlace(Parts::dotsButton(this, "SpeedButton1", true));
    SpeedButton2 = keepingPlace(Parts::dotsButton(this, "SpeedButton2", true));
    SpeedButton1->hide();
    SpeedButton2->hide();

    const QString hint = QStringLiteral(
        "Ewentualna nazwa klasy dla wyodrębnienia różnych ustawień dla tego samego znacznika");
    auto *label4 = Parts::named(new QLabel(QStringLiteral("[ Klasa: ]"), this), "Label4");
    label4->setToolTip(hint);
    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    Edit1->setToolTip(hint);
    SpeedButton3 = actionButton(this, "SpeedButton3", QStringLiteral("Dodaj właściwość"));
    SpeedButton4 = actionButton(this, "SpeedButton4", QStringLiteral("Usuń właściwość"));

    ListView1 = Parts::named(new QTreeWidget(this), "ListView1");
    ListView1->setHeaderLabels({QStringLiteral("znacznik"), QStringLiteral("właściwości")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSortingEnabled(false);
    ListView1->header()->setSectionsClickable(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setColumnWidth(0, 70);
    ListView1->setColumnWidth(1, 330);
    ListView1->setMinimumWidth(420);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    label1->setBuddy(ComboBox1);
    label2->setBuddy(ComboBox2);
    label3->setBuddy(ComboBox4);
    label4->setBuddy(Edit1);

    auto *top = new QGridLayout;
    top->addWidget(label1, 0, 0);
    top->addWidget(ComboBox1, 1, 0);
    top->addWidget(label2, 0, 1);
    top->addWidget(ComboBox2, 1, 1);
    top->addWidget(ComboBox3, 1, 1);
    top->addWidget(label3, 0, 2);
    top->addWidget(ComboBox4, 1, 2);
    top->addWidget(ComboBox5, 1, 3);
    top->addWidget(SpeedButton1, 1, 4);
    top->addWidget(SpeedButton2, 1, 4);
    auto *classRow = new QHBoxLayout;
    classRow->addWidget(label4);
    classRow->addWidget(Edit1);
    classRow->addWidget(SpeedButton3);
    classRow->addWidget(SpeedButton4);
    auto *fields = new QVBoxLayout;
    fields->addLayout(top);
    fields->addLayout(classRow);
    fields->addWidget(ListView1);
    Parts::fieldsAboveButtons(this, fields, buttons);

    Parts::tabOrder({ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, SpeedButton1,
                     SpeedButton2, Edit1, SpeedButton3, SpeedButton4, ListView1, BitBtn1,
                     BitBtn2});

    clearValue(true);
    setUnit(false);
    ComboBox2->setEnabled(false);
    ComboBox3->setEnabled(false);
    ComboBox3->hide();

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TStyleDialog::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { ComboBox2Change(ComboBox2); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this,
            [this] { ComboBox2Change(ComboBox3); });
    connect(ComboBox4, &QComboBox::currentTextChanged, this, &TStyleDialog::ComboBox4Change);
    Parts::colourButton(SpeedButton1, ComboBox4, colors);
    connect(SpeedButton2, &QToolButton::clicked, this, &TStyleDialog::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TStyleDialog::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TStyleDialog::SpeedButton4Click);
}

void TStyleDialog::setFields(const StyleFields &fields)
{
    m_rows = fields.rows;
    showRows();
}

void TStyleDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TStyleDialog::FormShow()
{
    const QScopedValueRollback updating(m_updating, true);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox2->setEnabled(false);
    ComboBox2->show();
    ComboBox3->setEnabled(false);
    ComboBox3->hide();
    ComboBox4->clear();
    ComboBox4->setEditText(QString());
    setUnit(false);
    Edit1->clear();
    ComboBox1->setFocus();
}

void TStyleDialog::ComboBox1Change()
{
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    const QString tag = ComboBox1->currentText();
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
    clearValue(true);
    setUnit(false);
    Edit1->clear();
    ComboBox2->setEnabled(!tag.isEmpty());
    ComboBox3->setEnabled(!tag.isEmpty());
    const bool longList = StyleProperties::usesLongList(tag);
    ComboBox3->setVisible(longList);
    ComboBox2->setVisible(!longList);
}

void TStyleDialog::ComboBox2Change(QComboBox *list)
{
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    const StyleProperties::ValueChoice choice =
        StyleProperties::valueChoice(list->currentText().toLower());
    clearValue(choice.editable);
    ComboBox4->addItems(choice.items);
    ComboBox4->setCurrentIndex(choice.preselected);
    if (choice.preselected < 0)
        ComboBox4->setEditText(QString());
    setUnit(choice.unit);
    SpeedButton1->setVisible(choice.picker == Picker::Colour);
    SpeedButton2->setVisible(choice.picker == Picker::Image);
}

void TStyleDialog::ComboBox4Change()
{
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    if (!StyleProperties::takesUnit(ComboBox4->currentText()))
        setUnit(false);
    else if (ComboBox5->currentIndex() < 0)
        setUnit(true);
    const QString image = QStringLiteral("background-image");
    if (ComboBox2->currentText().toLower() == image || ComboBox3->currentText().toLower() == image)
        setUnit(false);
}

void TStyleDialog::SpeedButton2Click()
{
    m_prompt.setFilterIndex(PicturesFilter);
    m_prompt.setWindowTitle(QStringLiteral("podaj adres URL rysunku"));
    if (m_prompt.exec() == QDialog::Accepted) {
        ComboBox4->setEditText(m_prompt.answer());
        Parts::focusFilled(ComboBox4);
    }
}

void TStyleDialog::SpeedButton3Click()
{
    const QString tag = ComboBox1->currentText();
    const QString property = propertyList()->currentText();
    const QString value = ComboBox4->currentText();
    if (tag.isEmpty() || property.isEmpty() || value.isEmpty())
        return;
    const QString unit = ComboBox5->isEnabled() ? ComboBox5->currentText() : QString();
    StyleRows::addProperty(m_rows, StyleRows::selectorKey(tag, Edit1->text()), property,
                           StyleRows::declaration(property, value, unit));
    showRows();
}

void TStyleDialog::SpeedButton4Click()
{
    const QString tag = ComboBox1->currentText();
    const QString property = propertyList()->currentText();
    if (tag.isEmpty() || property.isEmpty())
        return;
    const QString key = StyleRows::selectorKey(tag, Edit1->text());
    const int row = StyleRows::findRow(m_rows, key);
    if (row < 0) {
        UserPrompts(this).styleSelectorMissing(key);
        return;
    }
    const QString selector = m_rows[row].selector;
    if (!StyleRows::removeProperty(m_rows, row, property)) {
        UserPrompts(this).stylePropertyMissing(property, selector);
        return;
    }
    showRows();
}

QComboBox *TStyleDialog::propertyList() const
{
    return ComboBox2->isVisibleTo(this) ? ComboBox2 : ComboBox3;
}

void TStyleDialog::setUnit(bool shown)
{
    ComboBox5->setCurrentIndex(shown ? PointsUnit : -1);
    ComboBox5->setEnabled(shown);
}

void TStyleDialog::clearValue(bool editable)
{
    ComboBox4->clear();
    ComboBox4->setEditable(editable);
    if (editable) {
        ComboBox4->setInsertPolicy(QComboBox::NoInsert);
        ComboBox4->setEditText(QString());
    }
}

void TStyleDialog::showRows()
{
    ListView1->clear();
    for (const StyleRow &row : m_rows)
        new QTreeWidgetItem(ListView1, {row.selector, row.declarations});
}
