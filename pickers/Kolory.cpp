// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/Kolory.h"

#include "pickers/DialogParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

namespace Parts = DialogParts;

namespace {

// Zero-padded to two places: 10 gives "0A" and 255 gives "FF". The argument has to lie in 0 to
// 255, as the sliders guarantee, or more than two characters could come out.
QString twoHexDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TColorDialog::TColorDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("ColorDialog"));
    setWindowTitle(QStringLiteral("Wybierz Kolor"));

    ListBox1 = Parts::named(new QListWidget(this), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->addItems(NamedColors());
    // This entry follows the 16 names and so gets row 16. The handlers recognize it by comparing
    // the row with CustomEntry, so a change in the number of names has to be matched there.
    ListBox1->addItem(QStringLiteral("inny ->"));

    Panel1 = Parts::named(new QLabel(this), "Panel1");
    Panel1->setMinimumSize(193, 145);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setAlignment(Qt::AlignCenter);
    // The label must fill its own background, or the colour that showPreview puts into the palette
    // would not be seen.
    Panel1->setAutoFillBackground(true);

    ScrollBar1 = makeSlider("ScrollBar1");
    ScrollBar2 = makeSlider("ScrollBar2");
    ScrollBar3 = makeSlider("ScrollBar3");
    auto *channels = new QGridLayout;
    // Each row ties a label's object name and letter to its slider, which becomes the label's
    // buddy.
    const std::tuple<const char *, const char *, QScrollBar *> rows[] = {
        {"Label1", "R", ScrollBar1}, {"Label2", "G", ScrollBar2}, {"Label3", "B", ScrollBar3}};
    int row = 0;
    for (const auto &[name, letter, slider] : rows) {
        channels->addWidget(Parts::named(Parts::fieldLabel(this, QString::fromLatin1(letter), slider), name),
                            row, 0);
        channels->addWidget(slider, row++, 1);
    }

    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto *colour = new QVBoxLayout;
    colour->addWidget(Panel1, 1);
    colour->addLayout(channels);
    auto *fields = new QHBoxLayout;
    fields->addWidget(ListBox1);
    fields->addLayout(colour, 1);
    Parts::fieldsBesideButtons(this, fields, buttons);

    Parts::tabOrder({ListBox1, ScrollBar1, ScrollBar2, ScrollBar3, BitBtn1, BitBtn2});
    // The list is measured entry by entry, so this has to come after all of them are added.
    fitListToEntries();

    // The current row changes by keyboard as well as by mouse. A press on another entry can run
    // both handlers, which merely shows the same preview twice.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TColorDialog::ListBox1Click);
    connect(ListBox1, &QListWidget::itemPressed, this, &TColorDialog::ListBox1MouseDown);

    // The dialog starts out in the state of a fresh showing, so colorText already gives "black"
    // before the first one.
    FormShow();
}

// The list shows every entry whole without scrolling.
void TColorDialog::fitListToEntries()
{
    const int frame = 2 * ListBox1->frameWidth();
    int rows = 0;
    for (int row = 0; row < ListBox1->count(); ++row)
        rows += ListBox1->sizeHintForRow(row);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a frame of 1 pixel on each side and 17 rows of 16 pixels, the height is 272 + 2 = 274.
    // A widest text of 40 gives 40 + 2 + 4 = 46, so the minimum width of 65 is used.
    ListBox1->setFixedSize(qMax(65, ListBox1->sizeHintForColumn(0) + frame + 4), rows + frame);
}

// The order here is the order of the rows in ListBox1 and in DialogParts::colorBox. The list is
// built once, so the reference stays valid.
const QStringList &TColorDialog::NamedColors()
{
    static const QStringList names = {
        QStringLiteral("black"), QStringLiteral("white"),  QStringLiteral("gray"),
        QStringLiteral("silver"), QStringLiteral("red"),   QStringLiteral("green"),
        QStringLiteral("olive"), QStringLiteral("teal"),   QStringLiteral("lime"),
        QStringLiteral("fuchsia"), QStringLiteral("navy"), QStringLiteral("maroon"),
        QStringLiteral("blue"),  QStringLiteral("purple"), QStringLiteral("yellow"),
        QStringLiteral("aqua"),
    };
    return names;
}

// The lookup is exact and case-sensitive: "red" is found, while "Red" and "#FF0000" both give the
// fallback, 0xC0C0C0.
QColor TColorDialog::NamedColorToColor(const QString &name)
{
    // "silver" has no row: it shares the fallback of every unknown text.
    static const QHash<QString, QRgb> table = {
        {QStringLiteral("black"), 0x000000},  {QStringLiteral("white"), 0xFFFFFF},
        {QStringLiteral("gray"), 0x808080},   {QStringLiteral("red"), 0xFF0000},
        {QStringLiteral("green"), 0x008000},  {QStringLiteral("olive"), 0x808000},
        {QStringLiteral("teal"), 0x008080},   {QStringLiteral("lime"), 0x00FF00},
        {QStringLiteral("fuchsia"), 0xFF00FF}, {QStringLiteral("navy"), 0x000080},
        {QStringLiteral("maroon"), 0x800000}, {QStringLiteral("blue"), 0x0000FF},
        {QStringLiteral("purple"), 0x800080}, {QStringLiteral("yellow"), 0xFFFF00},
        {QStringLiteral("aqua"), 0x00FFFF},
    };
    // The table's values have no alpha part; fromRgb ignores alpha and makes the colour opaque.
    return QColor::fromRgb(table.value(name, 0xC0C0C0));
}

QString TColorDialog::colorText() const
{
    // The preview's caption is itself the result: a colour name, or "#RRGGBB" for a custom colour.
    return Panel1->text();
}

void TColorDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

// Every showing starts at "black"; the slider positions stay as they were.
void TColorDialog::FormShow()
{
    {
        // Selecting the row would otherwise run ListBox1Click through currentRowChanged. The lines
        // after this block set the same state, whether or not the row changed.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    setSlidersEnabled(false);
    showPreview(QStringLiteral("black"), QColor(0, 0, 0));
    ListBox1->setFocus();
}

void TColorDialog::ListBox1Click()
{
    // The row is -1 when the list has no current entry, and the preview then stays.
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    if (row == CustomEntry) {
        // The sliders still hold their last positions, so the custom colour chosen before comes
        // back at once.
        setSlidersEnabled(true);
        ScrollBar1Change();
        return;
    }
    setSlidersEnabled(false);
    const QString name = ListBox1->item(row)->text();
    showPreview(name, NamedColorToColor(name));
}

// A press on the entry already selected refreshes the preview as well.
void TColorDialog::ListBox1MouseDown(QListWidgetItem *)
{
    ListBox1Click();
}

// All three sliders end up here, and the colour is put together from all of them whichever one
// moved: 255, 128 and 0 give "#FF8000".
void TColorDialog::ScrollBar1Change()
{
    // The sliders move only while the custom entry is chosen.
    if (ListBox1->currentRow() != CustomEntry)
        return;
    const int red = ScrollBar1->value();
    const int green = ScrollBar2->value();
    const int blue = ScrollBar3->value();
    showPreview(QLatin1Char('#') + twoHexDigits(red) + twoHexDigits(green) + twoHexDigits(blue),
                QColor(red, green, blue));
}

void TColorDialog::setSlidersEnabled(bool enabled)
{
    ScrollBar1->setEnabled(enabled);
    ScrollBar2->setEnabled(enabled);
    ScrollBar3->setEnabled(enabled);
}

// The caption is drawn in the inverse of the background.
void TColorDialog::showPreview(const QString &caption, const QColor &background)
{
    Panel1->setText(caption);
    // Changing a copy of the label's palette touches only these two roles and leaves its other
    // colours as they are.
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, background);
    // A red background of (255, 0, 0) gets a caption in (0, 255, 255).
    palette.setColor(QPalette::WindowText,
                     QColor(255 - background.red(), 255 - background.green(),
                            255 - background.blue()));
    Panel1->setPalette(palette);
}

// A scroll bar inverts its arrow keys for the wheel's sake: Right and Left
// are mapped back so that the thumb follows the arrow.
bool TColorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // makeSlider installs this filter on each slider. Other objects, and events other than key
    // presses, are left to QDialog.
    auto *slider = qobject_cast<QScrollBar *>(watched);
    if (!slider || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Right) {
        // The action moves the slider by one step, stops at the end of the range and emits
        // valueChanged, so the preview follows. Returning true keeps the scroll bar from handling
        // the same key in its own direction.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    if (key->key() == Qt::Key_Left) {
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QScrollBar *TColorDialog::makeSlider(const char *name)
{
    auto *slider = Parts::named(new QScrollBar(Qt::Horizontal, this), name);
    slider->setMinimumWidth(177);
    // One colour channel per slider; this range is what keeps every channel at exactly two hex
    // digits.
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(16);
    // A scroll bar takes no focus by default. Without this, Tab would skip it and the arrow keys
    // would never reach the event filter.
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->installEventFilter(this);
    connect(slider, &QScrollBar::valueChanged, this, &TColorDialog::ScrollBar1Change);
    return slider;
}
