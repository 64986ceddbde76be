// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/Kolory.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the colour picker in modal showings and checks how its list, preview and three sliders work
// together. Rows 0 to 15 hold the named colours; the row after them, held here, switches the
// sliders on and makes the colour from their positions. The preview shows the choice as its text
// and its palette, and colorText() gives the same text once the dialog has closed. Callbacks
// passed to show() play the user on the open window. The table of names is tested apart from this,
// through static functions that need no window.
const int CustomRow = 16;

using Modal::clickOk;
using Modal::key;

// A new dialog for each test, so the sliders start at zero and the first row is chosen until a
// callback changes that.
class ColorDialogTest : public testing::Test
{
protected:
    // Shows the picker, lets the callback work in it, and gives the result.
    int show(const std::function<void(QWidget *)> &work)
    {
        return Modal::execAnswered(dialog, work);
    }

    // Static, like the helpers below, so that callbacks can call them without capturing the
    // fixture.
    static QListWidget *list(QWidget *m) { return Modal::child<QListWidget>(m, "ListBox1"); }
    static QLabel *preview(QWidget *m) { return Modal::child<QLabel>(m, "Panel1"); }
    // n runs from 1 to 3, for red, green and blue; the number is the end of the control's object
    // name.
    static QScrollBar *slider(QWidget *m, int n)
    {
        const QByteArray name = "ScrollBar" + QByteArray::number(n);
        return Modal::child<QScrollBar>(m, name.constData());
    }
    static void chooseCustom(QWidget *m)
    {
        list(m)->setFocus();
        // End goes to the last row, which is the custom one. The key takes the same way as a
        // user's, so the dialog's own handling of a new row runs.
        QTest::keyClick(list(m), Qt::Key_End);
    }
    static void mix(QWidget *m, int red, int green, int blue)
    {
        // Comes first because the sliders' values make up the colour only while the custom row is
        // chosen.
        chooseCustom(m);
        slider(m, 1)->setValue(red);
        slider(m, 2)->setValue(green);
        slider(m, 3)->setValue(blue);
    }
    static QColor background(QWidget *m) { return preview(m)->palette().color(QPalette::Window); }
    // The dialog gives the caption the opposite of the background, channel by channel as 255 minus
    // the value, so the two are checked as a pair.
    static QColor captionColour(QWidget *m)
    {
        return preview(m)->palette().color(QPalette::WindowText);
    }
    static bool slidersEnabled(QWidget *m)
    {
        return slider(m, 1)->isEnabled() && slider(m, 2)->isEnabled() && slider(m, 3)->isEnabled();
    }
    // Not simply the negation of slidersEnabled(): with one slider on and two off both return
    // false, so a half-switched group fails either check.
    static bool slidersDisabled(QWidget *m)
    {
        return !slider(m, 1)->isEnabled() && !slider(m, 2)->isEnabled()
               && !slider(m, 3)->isEnabled();
    }

    TColorDialog dialog;
};

struct NamedCase {
    const char *name;
    // Written as 0xRRGGBB with no alpha. QColor::fromRgb() ignores the alpha bits and gives an
    // opaque colour, so the expected value is opaque as well.
    QRgb rgb;
};

// Also the source of the test's name: PrintedName() takes this output, drops the quotes and turns
// the rest into an identifier.
void PrintTo(const NamedCase &c, std::ostream *os)
{
    *os << '"' << c.name << '"';
}

// Has no dialog, since the lookup under test is static.
class NamedColorTable : public testing::TestWithParam<NamedCase>
{
};

} // namespace

TEST_P(NamedColorTable, NameGivesItsColour)
{
    const NamedCase c = GetParam();
    EXPECT_EQ(TColorDialog::NamedColorToColor(QString::fromLatin1(c.name)), QColor::fromRgb(c.rgb))
        << c.name;
}

// The printed names must differ after conversion, and they do: "red" gives red, "Red" gives Red,
// "red " gives red_, the empty name gives Nothing and "#FF0000" gives _FF0000. Two equal ones
// would stop GoogleTest from registering the suite.
INSTANTIATE_TEST_SUITE_P(
    Kolory, NamedColorTable,
    testing::Values(NamedCase{"black", 0x000000}, NamedCase{"white", 0xFFFFFF},
                    NamedCase{"gray", 0x808080}, NamedCase{"red", 0xFF0000},
                    NamedCase{"green", 0x008000}, NamedCase{"olive", 0x808000},
                    NamedCase{"teal", 0x008080}, NamedCase{"lime", 0x00FF00},
                    NamedCase{"fuchsia", 0xFF00FF}, NamedCase{"navy", 0x000080},
                    NamedCase{"maroon", 0x800000}, NamedCase{"blue", 0x0000FF},
                    NamedCase{"purple", 0x800080}, NamedCase{"yellow", 0xFFFF00},
                    NamedCase{"aqua", 0x00FFFF},
                    // Everything else falls back to silver, capitalised names too.
                    NamedCase{"silver", 0xC0C0C0}, NamedCase{"Red", 0xC0C0C0},
                    NamedCase{"BLACK", 0xC0C0C0}, NamedCase{"red ", 0xC0C0C0},
                    NamedCase{"", 0xC0C0C0}, NamedCase{"#FF0000", 0xC0C0C0}), PrintedName());

TEST(ColorNames, SixteenNamesInTheirOrder)
{
    // The order matters because the list shows the names in it and other tests choose by row: 3 is
    // silver, 4 is red, 12 is blue.
    EXPECT_EQ(TColorDialog::NamedColors(),
              QStringList({"black", "white", "gray", "silver", "red", "green", "olive", "teal",
                           "lime", "fuchsia", "navy", "maroon", "blue", "purple", "yellow",
                           "aqua"}));
}

TEST_F(ColorDialogTest, WindowHasItsNamesAndEntries)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ColorDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wybierz Kolor"));
    QListWidget *entries = dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    ASSERT_NE(entries, nullptr);
    // Sixteen names and the custom entry. Fatal, because item() returns null for a row that
    // doesn't exist and the lines below would follow that pointer.
    ASSERT_EQ(entries->count(), 17);
    EXPECT_EQ(entries->item(0)->text(), QStringLiteral("black"));
    EXPECT_EQ(entries->item(15)->text(), QStringLiteral("aqua"));
    EXPECT_EQ(entries->item(CustomRow)->text(), QStringLiteral("inny ->"));
    for (const char *name : {"Label1", "Label2", "Label3"})
        EXPECT_NE(dialog.findChild<QLabel *>(QLatin1String(name)), nullptr) << name;
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(cancel->text(), QStringLiteral("Anuluj"));
}

// Every entry is seen whole: the list neither scrolls nor clips a name.
TEST_F(ColorDialogTest, ListShowsEveryEntryWhole)
{
    show([](QWidget *m) {
        QListWidget *entries = list(m);
        // visualItemRect() answers in viewport coordinates, so the viewport's rectangle is the one
        // to compare with, not the list's own.
        const QRect view = entries->viewport()->rect();
        // A scroll bar whose range ends at 0 has nowhere to go, which means all the content fits.
        EXPECT_EQ(entries->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(entries->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < entries->count(); ++row) {
            QListWidgetItem *item = entries->item(row);
            const QRect rect = entries->visualItemRect(item);
            EXPECT_TRUE(view.contains(rect)) << row;
            // An item can lie wholly in view and still have its name cut, so the text is measured
            // as well, in the list's own font.
            EXPECT_LE(entries->fontMetrics().horizontalAdvance(item->text()), rect.width())
                << item->text().toStdString();
        }
        // Nothing else is covered by the list.
        for (const char *name : {"Panel1", "Label1", "ScrollBar1", "BitBtn1"}) {
            // These rectangles are relative to each widget's parent, while the window's rect()
            // starts at 0,0, so the comparisons hold for direct children of the window.
            const QRect other = Modal::child<QWidget>(m, name)->geometry();
            EXPECT_FALSE(entries->geometry().intersects(other)) << name;
            EXPECT_TRUE(m->rect().contains(other)) << name;
        }
        EXPECT_TRUE(m->rect().contains(entries->geometry()));
        Modal::reject(m);
    });
}

TEST_F(ColorDialogTest, OkRightAfterOpeningGivesBlack)
{
    const int result = show([](QWidget *m) {
        // The callback chooses nothing before these checks: opening the dialog must itself select
        // the first row and fill the preview, or OK would have no colour to give.
        EXPECT_EQ(list(m)->currentRow(), 0);
        EXPECT_TRUE(slidersDisabled(m));
        EXPECT_EQ(preview(m)->text(), QStringLiteral("black"));
        EXPECT_EQ(background(m), QColor(0, 0, 0));
        EXPECT_EQ(captionColour(m), QColor(255, 255, 255));
        clickOk(m);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.colorText(), QStringLiteral("black"));
}

TEST_F(ColorDialogTest, SilverShowsTheFallbackColour)
{
    show([](QWidget *m) {
        // Unknown names give this colour too, so the preview's text is what shows that the row was
        // recognised.
        list(m)->setCurrentRow(3);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("silver"));
        EXPECT_EQ(background(m), QColor(0xC0, 0xC0, 0xC0));
        // 0xFF minus 0xC0 is 0x3F in each channel.
        EXPECT_EQ(captionColour(m), QColor(0x3F, 0x3F, 0x3F));
        clickOk(m);
    });
    EXPECT_EQ(dialog.colorText(), QStringLiteral("silver"));
}

TEST_F(ColorDialogTest, MouseClickOnAnEntryChoosesIt)
{
    show([](QWidget *m) {
        QListWidget *entries = list(m);
        QListWidgetItem *red = entries->item(4);
        // An item out of view has a rectangle outside the viewport, and a click there would miss
        // it.
        entries->scrollToItem(red);
        const QPoint at = entries->visualItemRect(red).center();
        // Sent to the viewport, because that is the widget in an item view that receives the
        // mouse; the point is in its coordinates already.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("red"));
        EXPECT_EQ(background(m), QColor(255, 0, 0));
        EXPECT_EQ(captionColour(m), QColor(0, 255, 255));
        // Pressing the chosen entry again keeps its preview.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("red"));
        clickOk(m);
    });
    EXPECT_EQ(dialog.colorText(), QStringLiteral("red"));
}

TEST_F(ColorDialogTest, FirstCustomChoiceStartsAtZero)
{
    show([](QWidget *m) {
        chooseCustom(m);
        EXPECT_EQ(list(m)->currentRow(), CustomRow);
        EXPECT_TRUE(slidersEnabled(m));
        // The same black as the first row but with another text: the custom row always answers in
        // hex, even when the mix equals a named colour.
        EXPECT_EQ(preview(m)->text(), QStringLiteral("#000000"));
        EXPECT_EQ(background(m), QColor(0, 0, 0));
        EXPECT_EQ(captionColour(m), QColor(255, 255, 255));
    });
}

TEST_F(ColorDialogTest, SlidersMixTwoUpperCaseHexDigitsEach)
{
    const int result = show([](QWidget *m) {
        // Chosen to test the padding: 10 is 0A, 160 is A0 and 255 is FF. Without the leading zero
        // the text would be #AA0FF, one digit short.
        mix(m, 10, 160, 255);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("#0AA0FF"));
        EXPECT_EQ(background(m), QColor(10, 160, 255));
        // 255 - 10, 255 - 160 and 255 - 255.
        EXPECT_EQ(captionColour(m), QColor(245, 95, 0));
        clickOk(m);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.colorText(), QStringLiteral("#0AA0FF"));
}

TEST_F(ColorDialogTest, ArrowsStepByOneAndPageKeysBySixteen)
{
    show([](QWidget *m) {
        // The sliders are disabled on a named row and would not take the keys.
        chooseCustom(m);
        QScrollBar *red = slider(m, 1);
        EXPECT_EQ(red->minimum(), 0);
        EXPECT_EQ(red->maximum(), 255);
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Right);
        QTest::keyClick(red, Qt::Key_Right);
        EXPECT_EQ(red->value(), 2);
        QTest::keyClick(red, Qt::Key_Left);
        EXPECT_EQ(red->value(), 1);
        QTest::keyClick(red, Qt::Key_PageDown);
        // One page step is 16, so 1 becomes 17, which is 11 in hex and gives the #110000 below.
        EXPECT_EQ(red->value(), 17);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("#110000"));
    });
}

TEST_F(ColorDialogTest, EveryShowingResetsButKeepsSliderPositions)
{
    show([](QWidget *m) {
        mix(m, 10, 160, 255);
        clickOk(m);
    });
    show([](QWidget *m) {
        // The row goes back to the first while the sliders stay where they were. The preview must
        // follow the row, so it shows black and not the old mix.
        EXPECT_EQ(list(m)->currentRow(), 0);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("black"));
        EXPECT_EQ(background(m), QColor(0, 0, 0));
        EXPECT_TRUE(slidersDisabled(m));
        EXPECT_EQ(slider(m, 1)->value(), 10);
        EXPECT_EQ(slider(m, 2)->value(), 160);
        EXPECT_EQ(slider(m, 3)->value(), 255);
        // No slider moves here, so choosing the row has to read the positions by itself; a preview
        // renewed only by slider changes would stay black.
        chooseCustom(m);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("#0AA0FF"));
    });
}

TEST_F(ColorDialogTest, NamedColourAfterMixingDisablesAndKeepsSliders)
{
    show([](QWidget *m) {
        mix(m, 1, 2, 3);
        // Row 12 is blue. The sliders are switched off but don't move to blue's values, so the mix
        // is still there to return to.
        list(m)->setCurrentRow(12);
        EXPECT_TRUE(slidersDisabled(m));
        EXPECT_EQ(preview(m)->text(), QStringLiteral("blue"));
        EXPECT_EQ(slider(m, 1)->value(), 1);
        EXPECT_EQ(slider(m, 2)->value(), 2);
        EXPECT_EQ(slider(m, 3)->value(), 3);
        clickOk(m);
    });
    EXPECT_EQ(dialog.colorText(), QStringLiteral("blue"));
}

TEST_F(ColorDialogTest, CancelEscAndCloseBoxAreNotOk)
{
    // Three ways out that must give the same result: the Cancel button, the Esc key and closing
    // the window.
    const std::function<void(QWidget *)> closings[] = {
        [](QWidget *m) { Modal::child<QPushButton>(m, "BitBtn2")->click(); },
        [](QWidget *m) { key(m, Qt::Key_Escape); },
        [](QWidget *m) { m->close(); },
    };
    for (const auto &closeIt : closings) {
        const int result = show([&](QWidget *m) {
            // A colour is mixed before each way out, so the dialog is left with a finished choice
            // that must still not count as accepted.
            mix(m, 10, 160, 255);
            closeIt(m);
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
}

TEST_F(ColorDialogTest, EnterInTheListIsOk)
{
    const int result = show([](QWidget *m) {
        list(m)->setFocus();
        // One row down from the first, to white.
        QTest::keyClick(list(m), Qt::Key_Down);
        EXPECT_EQ(preview(m)->text(), QStringLiteral("white"));
        // The focus is still in the list, so Return has to get past the list to the default
        // button.
        key(m, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.colorText(), QStringLiteral("white"));
}

TEST_F(ColorDialogTest, TabVisitsTheControlsInOrder)
{
    show([](QWidget *m) {
        EXPECT_EQ(QApplication::focusWidget(), list(m));
        // Switches the sliders on, as Tab passes over disabled widgets, and leaves the focus in
        // the list where the count of Tabs begins.
        chooseCustom(m);
        // The list stands last to show that the order closes into a circle.
        const char *order[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "BitBtn1", "BitBtn2",
                               "ListBox1"};
        for (const char *name : order) {
            key(m, Qt::Key_Tab);
            // Fatal, because the next line follows the pointer, which is null when nothing has the
            // focus.
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
    });
}

TEST_F(ColorDialogTest, TabSkipsDisabledSliders)
{
    show([](QWidget *m) {
        list(m)->setFocus();
        // A named row is chosen on opening, so the three sliders are off and a single Tab goes
        // from the list to OK.
        key(m, Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
    });
}
