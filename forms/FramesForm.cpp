// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FramesForm.h"

#include "forms/NewFrameForm.h"
#include "pickers/DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Parts = DialogParts;

namespace {

enum Column { Source = 0, Name = 1, Other = 2 };

} // namespace

TFramesOptions::TFramesOptions(TColorDialog &colors, TNewFrameOptions &newFrame, QWidget *parent)
    : QDialog(parent, Parts::growingWindowFlags())
    , m_newFrame(newFrame)
{
    setObjectName(QStringLiteral("FramesOptions"));
    setWindowTitle(QStringLiteral("Opcje Ramek"));

    auto *GroupBox1 = Parts::named(new QGroupBox(QStringLiteral("Rozmieść ramki:"), this), "GroupBox1");
    buildArrangement(GroupBox1);
    auto *GroupBox2 = Parts::named(new QGroupBox(QStringLiteral("Ogólne parametry ramek:"), this), "GroupBox2");
    buildGeneral(GroupBox2);

    ListView1 = Parts::named(new QTreeWidget(this), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setHeaderLabels({QStringLiteral("źródło"), QStringLiteral("nazwa ramki"), QStringLiteral("inne")});
    // Each column as wide as its heading at first, then as its widest frame.
    ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView1->header()->setStretchLastSection(true);
    ListView1->setMinimumSize(ListView1->fontMetrics().averageCharWidth() * 48,
                              ListView1->fontMetrics().height() * 9);
    Button1 = Parts::named(new QPushButton(QStringLiteral("Dodaj Ramkę"), this), "Button1");
    Button2 = Parts::named(new QPushButton(QStringLiteral("Usuń ramkę"), this), "Button2");
    Button3 = Parts::named(new QPushButton(QStringLiteral("do góry"), this), "Button3");
    Button4 = Parts::named(new QPushButton(QStringLiteral("do dołu"), this), "Button4");
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *listButtons = new QVBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        listButtons->addWidget(b);
    listButtons->addStretch();
    auto *list = new QHBoxLayout;
    list->addWidget(ListView1, 1);
    list->addLayout(listButtons);
    auto *fieldsColumn = new QVBoxLayout;
    fieldsColumn->addWidget(GroupBox1);
    fieldsColumn->addWidget(GroupBox2);
    fieldsColumn->addLayout(list, 1);
    Parts::fieldsBesideButtons(this, fieldsColumn, buttons, Parts::Sizing::Grows);

    Parts::tabOrder({CheckBox1, CheckBox2, Edit1, Edit2, Edit3, ComboBox1, SpeedButton1, CheckBox3,
                     ListView1, Button1, Button2, Button3, Button4, BitBtn1, BitBtn2});

    Parts::colourButton(SpeedButton1, ComboBox1, colors);
    connect(Button1, &QPushButton::clicked, this, &TFramesOptions::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFramesOptions::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFramesOptions::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFramesOptions::Button4Click);
}

void TFramesOptions::buildArrangement(QWidget *groupBox)
{
    CheckBox1 = Parts::named(new QCheckBox(QStringLiteral("w pionie"), groupBox), "CheckBox1");
    CheckBox2 = Parts::named(new QCheckBox(QStringLiteral("w poziomie"), groupBox), "CheckBox2");
    Edit1 = Parts::named(new QLineEdit(groupBox), "Edit1");
    Edit2 = Parts::named(new QLineEdit(groupBox), "Edit2");
    const QString hint = QStringLiteral("wartość, wartość% lub *");
    Edit1->setToolTip(hint);
    Edit2->setToolTip(hint);
    auto *Label2 = Parts::named(
        new QLabel(QStringLiteral("(wprowadź wartości oddzielając je przecinkami)"), groupBox), "Label2");

    auto *grid = new QGridLayout(groupBox);
    grid->addWidget(CheckBox1, 0, 0);
    grid->addWidget(CheckBox2, 0, 1);
    grid->addWidget(Parts::fieldLabel(groupBox, QStringLiteral("szerokość ramek:"), Edit1), 1, 0);
    grid->addWidget(Parts::fieldLabel(groupBox, QStringLiteral("wysokość ramek:"), Edit2), 1, 1);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(Label2, 3, 0, 1, 2);

    connect(CheckBox1, &QCheckBox::toggled, this, &TFramesOptions::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFramesOptions::CheckBox2Click);
}

void TFramesOptions::buildGeneral(QWidget *groupBox)
{
    Edit3 = Parts::numericField(groupBox, "Edit3");
    Parts::digitsWide(Edit3, 5);
    ComboBox1 = Parts::colorBox(groupBox, "ComboBox1");
    SpeedButton1 = Parts::dotsButton(groupBox, "SpeedButton1");
    CheckBox3 = Parts::named(new QCheckBox(QStringLiteral("ramki bez obramowania"), groupBox), "CheckBox3");

    auto *row = new QHBoxLayout;
    row->addWidget(Parts::fieldLabel(groupBox, QStringLiteral("grubość:"), Edit3));
    row->addWidget(Edit3);
    row->addWidget(Parts::fieldLabel(groupBox, QStringLiteral("kolor:"), ComboBox1));
    row->addWidget(ComboBox1, 1);
    row->addWidget(SpeedButton1);
    auto *column = new QVBoxLayout(groupBox);
    column->addLayout(row);
    column->addWidget(CheckBox3);
}

PageMarkup::FramesetFields TFramesOptions::fields() const
{
    PageMarkup::FramesetFields f;
    f.cols = CheckBox1->isChecked();
    f.colsValue = Edit1->text();
    f.rows = CheckBox2->isChecked();
    f.rowsValue = Edit2->text();
    f.border = Edit3->text();
    f.borderColor = ComboBox1->currentText();
    f.noBorder = CheckBox3->isChecked();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ListView1->topLevelItem(i);
        f.frames.append({row->text(Source), row->text(Name), row->text(Other)});
    }
    return f;
}

void TFramesOptions::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFramesOptions::FormShow()
{
    // The general frame parameters stay as the last use left them.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    Edit1->setText(QStringLiteral("50%,50%"));
    Edit2->clear();
    ListView1->clear();
    Edit1->setFocus();
}

void TFramesOptions::CheckBox1Click()
{
    // One arrangement box always stays ticked.
    if (!CheckBox2->isChecked())
        CheckBox1->setChecked(true);
}

void TFramesOptions::CheckBox2Click()
{
    if (!CheckBox1->isChecked())
        CheckBox2->setChecked(true);
}

void TFramesOptions::Button1Click()
{
    if (m_newFrame.exec() != QDialog::Accepted)
        return;
    const PageMarkup::FrameRow frame = m_newFrame.frameRow();
    new QTreeWidgetItem(ListView1, {frame.source, frame.name, frame.attributes});
}

void TFramesOptions::Button2Click()
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
}

void TFramesOptions::Button3Click()
{
    moveSelected(-1);
}

void TFramesOptions::Button4Click()
{
    moveSelected(+1);
}

void TFramesOptions::moveSelected(int step)
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    const int from = ListView1->indexOfTopLevelItem(selected.first());
    const int to = from + step;
    if (to < 0 || to >= ListView1->topLevelItemCount())
        return;
    QTreeWidgetItem *row = ListView1->takeTopLevelItem(from);
    ListView1->insertTopLevelItem(to, row);
    ListView1->setFocus();
    ListView1->setCurrentItem(row);
    row->setSelected(true);
}
