#include "document/FramesForm.h"

#include "document/NewFrameForm.h"
#include "pickers/DialogParts.h"
#include "pickers/Kolory.h"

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

// Collects the arrangement, the general looks and the list of frames of a frameset. The list
// widget is itself the store of the frames: adding, deleting and moving change its rows, and
// fields() reads them from top to bottom through these column numbers. Two check boxes choose
// columns, rows or both, and their handlers keep at least one ticked. Showing the dialog resets
// the arrangement and empties the list, so fields() must be read before the next show.
enum Column { Source = 0, Name = 1, Other = 2 };

} // namespace

TFramesOptions::TFramesOptions(TColorDialog &colors, TNewFrameOptions &newFrame, QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
    , m_colors(colors)
    , m_newFrame(newFrame)
{
    setObjectName(QStringLiteral("FramesOptions"));
    setWindowTitle(QStringLiteral("Opcje Ramek"));

    auto *GroupBox1 = Parts::named(new QGroupBox(QStringLiteral("Rozmieść ramki : "), this), "GroupBox1");
    buildArrangement(GroupBox1);
    auto *GroupBox2 = Parts::named(new QGroupBox(QStringLiteral("Ogólne parametry ramek : "), this), "GroupBox2");
    buildGeneral(GroupBox2);

    ListView1 = Parts::named(new QTreeWidget(this), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setHeaderLabels({QStringLiteral("źródło"), QStringLiteral("nazwa ramki"), QStringLiteral("inne")});
    ListView1->setColumnWidth(Source, 200);
    ListView1->setColumnWidth(Name, 75);
    ListView1->setColumnWidth(Other, 400);
    ListView1->setFixedSize(321, 153);
    Button1 = Parts::named(new QPushButton(QStringLiteral("Dodaj Ramkę"), this), "Button1");
    Button2 = Parts::named(new QPushButton(QStringLiteral("Usuń ramkę"), this), "Button2");
    Button3 = Parts::named(new QPushButton(QStringLiteral("do góry"), this), "Button3");
    Button4 = Parts::named(new QPushButton(QStringLiteral("do dołu"), this), "Button4");
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *groups = new QVBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    auto *upper = new QHBoxLayout;
    upper->addLayout(groups);
    upper->addLayout(Parts::buttonColumn(BitBtn1, BitBtn2));
    auto *listButtons = new QVBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        listButtons->addWidget(b);
    listButtons->addStretch();
    auto *lower = new QHBoxLayout;
    lower->addWidget(ListView1);
    lower->addLayout(listButtons);
    auto *main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addLayout(lower);
    main->setSizeConstraint(QLayout::SetFixedSize);

    Parts::tabOrder({CheckBox1, CheckBox2, Edit1, Edit2, Edit3, ComboBox1, SpeedButton1, CheckBox3,
                     ListView1, Button1, Button2, Button3, Button4, BitBtn1, BitBtn2});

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
    const QString hint = QStringLiteral("wartość,   wartość%,   lub   *");
    Edit1->setToolTip(hint);
    Edit2->setToolTip(hint);
    auto *Label2 = Parts::named(
        new QLabel(QStringLiteral("(wprowadź wartości oddzielając je przecinkami)"), groupBox), "Label2");

    auto *grid = new QGridLayout(groupBox);
    grid->addWidget(CheckBox1, 0, 0);
    grid->addWidget(CheckBox2, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("szerokość ramek :"), groupBox), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("wysokość ramek :"), groupBox), 1, 1);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(Label2, 3, 0, 1, 2);

    connect(CheckBox1, &QCheckBox::toggled, this, &TFramesOptions::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFramesOptions::CheckBox2Click);
}

void TFramesOptions::buildGeneral(QWidget *groupBox)
{
    Edit3 = Parts::numericField(groupBox, "Edit3");
    Edit3->setFixedWidth(40);
    ComboBox1 = Parts::colorBox(groupBox, "ComboBox1");
    SpeedButton1 = Parts::dotsButton(groupBox, "SpeedButton1");
    CheckBox3 = Parts::named(new QCheckBox(QStringLiteral("ramki bez obramowania"), groupBox), "CheckBox3");

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("grubość :"), groupBox));
    row->addWidget(Edit3);
    row->addWidget(new QLabel(QStringLiteral("kolor :"), groupBox));
    row->addWidget(ComboBox1, 1);
    row->addWidget(SpeedButton1);
    auto *column = new QVBoxLayout(groupBox);
    column->addLayout(row);
    column->addWidget(CheckBox3);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFramesOptions::SpeedButton1Click);
}

// The size texts are passed on even when their box is not ticked; cols and rows tell which
// arrangement was chosen.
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
    // The order of the rows becomes the order of the frames, so moving a row in the list changes
    // the result.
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
    CheckBox1->setFocus();
}

void TFramesOptions::CheckBox1Click()
{
    // One arrangement box always stays ticked.
    if (!CheckBox2->isChecked())
        CheckBox1->setChecked(true);
}

void TFramesOptions::CheckBox2Click()
{
    // The mirror of CheckBox1Click(): unticking the last ticked box puts its tick straight back.
    // That sets off toggled once more, but the second run finds the box ticked already and changes
    // nothing.
    if (!CheckBox1->isChecked())
        CheckBox2->setChecked(true);
}

void TFramesOptions::SpeedButton1Click()
{
    if (m_colors.exec() == QDialog::Accepted)
        ComboBox1->setEditText(m_colors.colorText());
}

void TFramesOptions::Button1Click()
{
    // Cancelling the frame dialog leaves the list as it was.
    if (m_newFrame.exec() != QDialog::Accepted)
        return;
    const PageMarkup::FrameRow frame = m_newFrame.frameRow();
    // Naming the list as parent appends the row at the end and gives it to the list, so no pointer
    // needs keeping. The three texts follow the Column order.
    new QTreeWidgetItem(ListView1, {frame.source, frame.name, frame.attributes});
}

void TFramesOptions::Button2Click()
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    // Deleting a top-level item also takes it out of the list. Without a selection the button does
    // nothing.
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

// Moves the selected row by step places, -1 up and +1 down, and does nothing without a selection
// or at the end it would pass. In a list of three, row 2 moved down would go to 3, which is not
// below the count, so it stays.
void TFramesOptions::moveSelected(int step)
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    const int from = ListView1->indexOfTopLevelItem(selected.first());
    const int to = from + step;
    if (to < 0 || to >= ListView1->topLevelItemCount())
        return;
    // Taking the row out hands it to this method until the insert gives it back. The target still
    // fits after the removal: in A, B, C, moving B from 1 to 2 leaves A, C and inserts at 2,
    // giving A, C, B.
    QTreeWidgetItem *row = ListView1->takeTopLevelItem(from);
    ListView1->insertTopLevelItem(to, row);
    ListView1->setFocus();
    // Taking the row out loses its selection. Restoring it lets repeated clicks carry the same
    // frame further.
    ListView1->setCurrentItem(row);
    row->setSelected(true);
}
