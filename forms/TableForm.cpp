// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TableForm.h"

#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"
#include "pickers/NumericKeyFilter.h"
#include "prompts/UserPrompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace Parts = DialogParts;

namespace {

// A drop-down list that tells its owner just before the list opens.
class DropDownComboBox : public QComboBox
{
public:
    DropDownComboBox(QWidget *parent, std::function<void()> onDropDown)
        : QComboBox(parent)
        , m_onDropDown(std::move(onDropDown))
    {
    }

    void showPopup() override
    {
        m_onDropDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_onDropDown;
};

QComboBox *listBox(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = Parts::named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

// Selects the item whose text starts with the alignment's first letter.
void selectByFirstLetter(QComboBox *box, const QString &field)
{
    const QChar first = field.isEmpty() ? QChar() : field.at(0);
    for (int i = 1; i < box->count(); ++i) {
        if (box->itemText(i).at(0) == first) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(0);
}

} // namespace

TTableDialog::TTableDialog(TColorDialog &colors, QWidget *parent)
    : QDialog(parent, Parts::growingWindowFlags())
{
    setObjectName(QStringLiteral("TableDialog"));
    setWindowTitle(QStringLiteral("Wstaw tabelę"));
    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"),
                                   QStringLiteral("Wybierz rysunek tła"),
                                   {FileFilters::Pictures, FileFilters::AllFiles});
    auto *fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(buildTablePart());
    fieldsColumn->addLayout(buildCellPart(), 1);
    Parts::colourButton(SpeedButton1, ComboBox1, colors);
    Parts::fileButton(SpeedButton2, Edit3, *OpenDialog1);
    Parts::colourButton(SpeedButton3, ComboBox3, colors);
    Parts::fileButton(SpeedButton4, Edit9, *OpenDialog1);
    // OK keeps the fields of the cell shown before it accepts.
    const Parts::OkCancel buttons = Parts::okCancel(this, Parts::OkPress::Handled);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    connect(BitBtn1, &QPushButton::clicked, this, &TTableDialog::BitBtn1Click);
    // The cell list grows with the window.
    Parts::fieldsBesideButtons(this, fieldsColumn, buttons, Parts::Sizing::Grows);
    setCellControlsEnabled(false);

    Parts::tabOrder({Edit1, Edit2, Edit5, Edit6, ComboBox1, SpeedButton1, Edit3, SpeedButton2,
                     Edit4, BitBtn1, BitBtn2, RadioButton1, RadioButton2, ComboBox2, Edit7, Edit8,
                     ComboBox3, SpeedButton3, Edit9, SpeedButton4, ComboBox4, ComboBox5});
}

QGridLayout *TTableDialog::buildTablePart()
{
    using Percent = NumericKeyFilter::Percent;
    Edit1 = Parts::numericField(this, "Edit1", Percent::Refused);
    Edit2 = Parts::numericField(this, "Edit2", Percent::Refused);
    Edit5 = Parts::numericField(this, "Edit5", Percent::Allowed);
    Edit6 = Parts::numericField(this, "Edit6", Percent::Allowed);
    ComboBox1 = Parts::colorBox(this, "ComboBox1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1");
    Edit3 = Parts::named(new QLineEdit(this), "Edit3");
    SpeedButton2 = Parts::dotsButton(this, "SpeedButton2", true);
    Edit4 = Parts::numericField(this, "Edit4", Percent::Allowed);

    auto *grid = new QGridLayout;
    Parts::addFieldRow(grid, 0, QStringLiteral("Ilość wierszy:"), Edit1);
    Parts::addFieldRow(grid, 1, QStringLiteral("Ilość kolumn:"), Edit2);
    Parts::addFieldRow(grid, 2, QStringLiteral("Wysokość tabeli:"), Edit5);
    Parts::addFieldRow(grid, 3, QStringLiteral("Szerokość tabeli:"), Edit6);
    Parts::addFieldRow(grid, 4, QStringLiteral("Kolor tabeli:"), ComboBox1, SpeedButton1);
    Parts::addFieldRow(grid, 5, QStringLiteral("Rysunek tła:"), Edit3, SpeedButton2);
    Parts::addFieldRow(grid, 6, QStringLiteral("Grubość obramowania:"), Edit4);

    connect(Edit1, &QLineEdit::textChanged, this, &TTableDialog::Edit1Change);
    return grid;
}

QVBoxLayout *TTableDialog::buildCellPart()
{
    using Percent = NumericKeyFilter::Percent;
    QFrame *line = Parts::bevel(this);
    RadioButton1 = Parts::named(
        new QRadioButton(QStringLiteral("Takie jak dla całej tabeli"), this), "RadioButton1");
    RadioButton2 =
        Parts::named(new QRadioButton(QStringLiteral("Indywidualne"), this), "RadioButton2");
    RadioButton1->setChecked(true);

    GroupBox1 = Parts::named(new QGroupBox(this), "GroupBox1");
    ComboBox2 = Parts::named(new DropDownComboBox(GroupBox1, [this] { ComboBox2DropDown(); }),
                             "ComboBox2");
    Edit7 = Parts::numericField(GroupBox1, "Edit7", Percent::Allowed);
    Edit8 = Parts::numericField(GroupBox1, "Edit8", Percent::Allowed);
    ComboBox3 = Parts::colorBox(GroupBox1, "ComboBox3");
    SpeedButton3 = Parts::dotsButton(GroupBox1, "SpeedButton3");
    Edit9 = Parts::named(new QLineEdit(GroupBox1), "Edit9");
    SpeedButton4 = Parts::dotsButton(GroupBox1, "SpeedButton4", true);
    ComboBox4 = listBox(GroupBox1, "ComboBox4",
                        {QString(), QStringLiteral("left"), QStringLiteral("center"),
                         QStringLiteral("right")});
    ComboBox5 = listBox(GroupBox1, "ComboBox5",
                        {QString(), QStringLiteral("top"), QStringLiteral("middle"),
                         QStringLiteral("bottom")});

    auto *grid = new QGridLayout(GroupBox1);
    grid->addWidget(ComboBox2, 0, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    Parts::addFieldRow(grid, 1, QStringLiteral("Wysokość komórki:"), Edit7);
    Parts::addFieldRow(grid, 2, QStringLiteral("Szerokość komórki:"), Edit8);
    Parts::addFieldRow(grid, 3, QStringLiteral("Kolor komórki:"), ComboBox3, SpeedButton3);
    Parts::addFieldRow(grid, 4, QStringLiteral("Rysunek tła:"), Edit9, SpeedButton4);
    grid->addWidget(Parts::fieldLabel(GroupBox1, QStringLiteral("Rozłożenie tekstu:")), 5, 0);
    Parts::addFieldRow(grid, 6, QStringLiteral("w poziomie:"), ComboBox4);
    Parts::addFieldRow(grid, 7, QStringLiteral("w pionie:"), ComboBox5);

    auto *main = new QVBoxLayout;
    main->addWidget(line);
    main->addWidget(Parts::fieldLabel(this, QStringLiteral("Parametry komórek:")));
    auto *radios = new QVBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    radios->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(radios);
    bottom->addWidget(GroupBox1, 1);
    main->addLayout(bottom);

    connect(RadioButton1, &QRadioButton::toggled, this, &TTableDialog::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &TTableDialog::RadioButton1Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TTableDialog::ComboBox2Change);
    return main;
}

TagMarkup::TableFields TTableDialog::fields() const
{
    return {.rows = Edit1->text(),
            .columns = Edit2->text(),
            .height = Edit5->text(),
            .width = Edit6->text(),
            .color = ComboBox1->currentText(),
            .background = Edit3->text(),
            .border = Edit4->text(),
            .individualCells = RadioButton2->isChecked(),
            .cells = m_cells};
}

bool TTableDialog::refuseTooLarge()
{
    if (!TagMarkup::tableTooLarge(Edit1->text(), Edit2->text()))
        return false;
    UserPrompts(this).tableTooLarge(Edit1->text(), Edit2->text(), MaxCells, MaxRows);
    return true;
}

void TTableDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TTableDialog::FormShow()
{
    setCellControlsEnabled(false);
    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        field->clear();
    ComboBox1->setEditText(QString());
    RadioButton1->setChecked(true);
    ComboBox2->blockSignals(true);
    ComboBox2->clear();
    ComboBox2->blockSignals(false);
    m_shownCell = -1;
    clearCellFields();
    Edit1->setFocus();
}

void TTableDialog::Edit1Change()
{
    RadioButton1->setChecked(true);
    clearCellFields();
}

void TTableDialog::RadioButton1Click(bool checked)
{
    if (!checked)
        return;
    if (RadioButton1->isChecked()) {
        setCellControlsEnabled(false);
        return;
    }
    // Attributes for every cell: a size past the bounds goes back to whole-table mode.
    if (refuseTooLarge()) {
        RadioButton1->setChecked(true);
        return;
    }
    setCellControlsEnabled(true);
    const int cells = NumericKeyFilter::valueOf(Edit1->text())
                      * NumericKeyFilter::valueOf(Edit2->text());
    ComboBox2->blockSignals(true);
    ComboBox2->clear();
    m_cells.clear();
    for (int k = 1; k <= cells; ++k) {
        ComboBox2->addItem(QStringLiteral("komórka ") + QString::number(k));
        m_cells.append(TagMarkup::TableCell());
    }
    // The fields keep what they show: it becomes the first cell's attributes.
    ComboBox2->setCurrentIndex(cells > 0 ? 0 : -1);
    ComboBox2->blockSignals(false);
    m_shownCell = ComboBox2->currentIndex();
}

void TTableDialog::ComboBox2DropDown()
{
    storeShownCell(ComboBox2->currentIndex());
}

void TTableDialog::ComboBox2Change(int index)
{
    // A choice made without opening the list (arrow keys) must not lose the
    // fields of the cell shown until now.
    if (m_shownCell >= 0 && m_shownCell != index)
        storeShownCell(m_shownCell);
    m_shownCell = index;
    if (index < 0)
        return;
    const TagMarkup::TableCell cell = m_cells.value(index);
    Edit7->setText(cell.height);
    Edit8->setText(cell.width);
    ComboBox3->setEditText(cell.color);
    Edit9->setText(cell.background);
    selectByFirstLetter(ComboBox4, cell.align);
    selectByFirstLetter(ComboBox5, cell.valign);
}

void TTableDialog::BitBtn1Click()
{
    // The dialog stays open for another size.
    if (refuseTooLarge())
        return;
    storeShownCell(ComboBox2->currentIndex());
    accept();
}

void TTableDialog::storeShownCell(int index)
{
    if (index < 0 || index >= m_cells.size())
        return;
    m_cells[index] = {.height = Edit7->text(),
                      .width = Edit8->text(),
                      .color = ComboBox3->currentText(),
                      .background = Edit9->text(),
                      .align = ComboBox4->currentText(),
                      .valign = ComboBox5->currentText()};
}

void TTableDialog::setCellControlsEnabled(bool enabled)
{
    for (QWidget *w : GroupBox1->findChildren<QWidget *>())
        w->setEnabled(enabled);
}

void TTableDialog::clearCellFields()
{
    Edit7->clear();
    Edit8->clear();
    Edit9->clear();
    ComboBox3->setEditText(QString());
    ComboBox4->setCurrentIndex(0);
    ComboBox5->setCurrentIndex(0);
}
