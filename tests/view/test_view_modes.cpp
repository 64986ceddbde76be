// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "support/CaseName.h"

#include "view/ReadOnlyFilter.h"
#include "view/ViewMouse.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// A view that notes which keys reach its handler, and which drops and
// middle-button pastes its mouse reports.
class NotingView : public TextView
{
public:
    NotingView()
    {
        connect(mouse(), &ViewMouse::dropRequested, this, [this] { ++drops; });
        connect(mouse(), &ViewMouse::primaryPasteRequested, this, [this] { ++middleClicks; });
    }

    QList<int> keys;
    int drops = 0;
    int middleClicks = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        event->accept();
    }
};

class ReadOnly : public testing::Test
{
protected:
    void SetUp() override
    {
        view.resize(400, 200);
        view.setText(&text);
        view.show();
        view.setReadOnly(true);
        QCoreApplication::processEvents();
    }

    void drop()
    {
        QMimeData data;
        data.setText(QStringLiteral("upuszczony"));
        const QPointF at(60, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &dropped);
    }

    ListText text{{QStringLiteral("<p>tylko do odczytu</p>"), QStringLiteral("drugi")}};
    NotingView view;
};

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool edit;
};

class ReadOnlyKeys : public ReadOnly, public testing::WithParamInterface<KeyCase>
{
};

// While read-only the keys that would edit never reach the view's
// handlers; moves, selection and copying do.
TEST_P(ReadOnlyKeys, EditsRefusedMovesKept)
{
    const KeyCase &c = GetParam();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(ReadOnlyFilter::isEdit(press), c.edit);
    QCoreApplication::sendEvent(&view, &press);
    EXPECT_EQ(view.keys.contains(c.key), !c.edit);

    view.keys.clear();
    view.setReadOnly(false);
    QKeyEvent again(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QCoreApplication::sendEvent(&view, &again);
    EXPECT_TRUE(view.keys.contains(c.key)) << "an editable view takes every key";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadOnlyKeys,
    testing::Values(KeyCase{"letter", Qt::Key_A, Qt::NoModifier, "a", true},
                    KeyCase{"Polish letter", Qt::Key(0x104), Qt::NoModifier, "ą", true},
                    KeyCase{"AltGr letter", Qt::Key(0x104), Qt::AltModifier | Qt::ControlModifier, "ą", true},
                    KeyCase{"space", Qt::Key_Space, Qt::NoModifier, " ", true},
                    KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true},
                    KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", true},
                    KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true},
                    KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "", true},
                    KeyCase{"paste", Qt::Key_V, Qt::ControlModifier, "\x16", true},
                    KeyCase{"cut", Qt::Key_X, Qt::ControlModifier, "\x18", true},
                    KeyCase{"undo", Qt::Key_Z, Qt::ControlModifier, "\x1a", true},
                    KeyCase{"left", Qt::Key_Left, Qt::NoModifier, "", false},
                    KeyCase{"select right", Qt::Key_Right, Qt::ShiftModifier, "", false},
                    KeyCase{"end of document", Qt::Key_End, Qt::ControlModifier, "", false},
                    KeyCase{"copy", Qt::Key_C, Qt::ControlModifier, "\x03", false},
                    KeyCase{"select all", Qt::Key_A, Qt::ControlModifier, "\x01", false},
                    KeyCase{"page down", Qt::Key_PageDown, Qt::NoModifier, "", false}),
    NamedBy(CaseName::Field<&KeyCase::name, CaseName::Words>()));

TEST_F(ReadOnly, RefusesTheInputMethodDropsAndMiddlePaste)
{
    QSignalSpy asked(&view, &TextView::insertRequested);
    QInputMethodEvent composing(QStringLiteral("ą"), {});
    QCoreApplication::sendEvent(&view, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ą"));
    QCoreApplication::sendEvent(&view, &committed);
    EXPECT_EQ(asked.size(), 0);
    EXPECT_TRUE(view.preeditText().isEmpty());
    EXPECT_FALSE(view.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(view.inputMethodQuery(Qt::ImEnabled).toBool());

    drop();
    EXPECT_EQ(view.drops, 0);
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(view.middleClicks, 0);

    // A click still sets the caret and a selection still shows.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.columnRect({1, 3}).center().toPoint());
    EXPECT_EQ(view.caret(), (ViewPosition{1, 3}));

    view.setReadOnly(false);
    drop();
    EXPECT_EQ(view.drops, 1);
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(view.middleClicks, 1);
    QCoreApplication::sendEvent(&view, &committed);
    EXPECT_EQ(asked.size(), 1);
}

// The darkest pixel where the caret stands (at the start of an empty line).
class Looks : public ViewFixture
{
protected:
    int caretGray(const QImage &image)
    {
        const QRectF caret = view.caretRect();
        int darkest = 255;
        for (int x = int(caret.x()) - 1; x <= int(caret.x()) + 1; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, int(caret.center().y()))));
        return darkest;
    }
};

// The caret of a read-only view is dimmed, between the text and the base.
TEST_F(Looks, ReadOnlyCaretIsDimmed)
{
    show({QStringLiteral("abc"), QString()});
    view.setCaret({1, 0});
    EXPECT_EQ(caretGray(shot()), 0) << "black on white";
    view.setReadOnly(true);
    view.setCaret({0, 0});
    view.setCaret({1, 0});
    const int dimmed = caretGray(shot());
    EXPECT_GT(dimmed, 60);
    EXPECT_LT(dimmed, 200);
}

struct TabCase {
    const char *name;
    double distance;
    QString line;
    qsizetype column;
    double stops; // tab stops passed by the column's x
    int characters; // characters after the last stop
};

class TabStops : public ViewFixture, public testing::WithParamInterface<TabCase>
{
};

// A column after a tab stands at the tab stop, measured and painted.
TEST_P(TabStops, PlaceColumnsAfterTabs)
{
    const TabCase &c = GetParam();
    show({c.line, QStringLiteral("\tx")});
    shot();
    view.setTabStopDistance(c.distance);
    EXPECT_EQ(view.tabStopDistance(), c.distance);
    const double advance = view.columnX(1, 2) - view.columnX(1, 1);
    EXPECT_DOUBLE_EQ(view.columnX(1, 1), c.distance) << "a measured line is measured again";
    EXPECT_NEAR(view.columnX(0, c.column), c.stops * c.distance + c.characters * advance, 0.01);

    // The x after the tab is painted at the stop, nothing between.
    const QImage image = shot();
    const int left = view.gutterWidth();
    const int y0 = view.lineHeight();
    int firstInk = -1;
    for (int x = left; x < image.width() && firstInk < 0; ++x)
        for (int y = y0; y < y0 + view.lineHeight(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, left + int(c.distance) - 1);
    EXPECT_LE(firstInk, left + int(c.distance + advance));
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabStops,
                         testing::Values(TabCase{"default", 80, "\tab", 2, 1, 1},
                                         TabCase{"narrow", 24, "a\tb\tc", 4, 2, 0},
                                         TabCase{"wide after text", 120, "abc\td", 5, 1, 1},
                                         TabCase{"two tabs", 40, "\t\tx", 3, 2, 1}),
                         NamedBy(CaseName::Field<&TabCase::name, CaseName::Words>()));

// A new font measures every line again, those measured before too.
TEST_F(Looks, FontChangeMeasuresCachedLinesAgain)
{
    show({QStringLiteral("<p>pierwszy</p>"), QStringLiteral("\tdrugi"), QStringLiteral("trzeci wiersz tekstu")});
    shot();
    const double before = view.columnX(2, 10);
    QFont bigger = view.font();
    bigger.setPixelSize(26);
    view.setFont(bigger);
    const double advance = QFontMetricsF(bigger).horizontalAdvance(QLatin1Char('x'));
    EXPECT_GT(view.columnX(2, 10), before * 1.5);
    EXPECT_NEAR(view.columnX(2, 10), 10 * advance, 0.01);
    EXPECT_NEAR(view.columnX(0, 15), 15 * advance, 0.01);
    EXPECT_NEAR(view.columnX(1, 6), 80 + 5 * advance, 0.01);
    EXPECT_GE(view.lineHeight(), QFontMetrics(bigger).height());
    shot();
    EXPECT_NEAR(view.widestLine(), 20 * advance, 0.01);
}

struct PaletteCase {
    const char *name;
    QColor base;
    QColor text;
};

class Palettes : public ViewFixture, public testing::WithParamInterface<PaletteCase>
{
};

// A palette change repaints in the new colours: the base, the text and the caret.
TEST_P(Palettes, PaintInTheNewColours)
{
    const PaletteCase &c = GetParam();
    show({QStringLiteral("MMMMMMMM"), QString()});
    view.setCaret({1, 0});
    shot();
    QPalette colours = view.palette();
    colours.setColor(QPalette::Base, c.base);
    colours.setColor(QPalette::Text, c.text);
    view.setPalette(colours);
    const QImage image = shot();
    const int left = view.gutterWidth();
    EXPECT_EQ(QColor(image.pixel(left + 200, view.lineHeight() * 3)), c.base);
    int inked = 0;
    for (int x = left; x < left + int(view.columnX(0, 8)); ++x)
        for (int y = 0; y < view.lineHeight(); ++y)
            inked += QColor(image.pixel(x, y)) == c.text;
    EXPECT_GT(inked, 20) << "the text in the text colour";
    const QRectF caret = view.caretRect();
    bool caretShown = false;
    for (int x = int(caret.x()) - 1; x <= int(caret.x()) + 1; ++x)
        caretShown = caretShown || QColor(image.pixel(x, int(caret.center().y()))) == c.text;
    EXPECT_TRUE(caretShown) << "the caret in the text colour";
}

INSTANTIATE_TEST_SUITE_P(Colours, Palettes,
                         testing::Values(PaletteCase{"light", QColor(255, 255, 255), QColor(0, 0, 0)},
                                         PaletteCase{"dark", QColor(30, 30, 30), QColor(220, 220, 220)}),
                         NamedBy(CaseName::Field<&PaletteCase::name, CaseName::Words>()));

} // namespace
