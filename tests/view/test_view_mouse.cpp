// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "support/CaseName.h"
#include "view/ViewMouse.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace {

// A view driven by mouse events made here, with their timestamps, so that
// a triple click's timing is the test's to choose.
class MouseFixture : public ViewFixture
{
protected:
    // A third into the character at a place, in the viewport: a click
    // there finds the place, and the character under it is that one.
    QPoint on(ViewPosition at)
    {
        const QRectF left = view.columnRect(at);
        const QRectF right = view.columnRect({at.line, at.column + 1});
        return QPoint(int(std::lround(left.x() + (right.x() - left.x()) / 3)), int(left.center().y()));
    }
    // The left edge of a place, where a drop lands on it.
    QPoint edge(ViewPosition at)
    {
        const QRectF place = view.columnRect(at);
        return QPoint(int(std::ceil(place.x())), int(place.center().y()));
    }

    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent event(type, point, view.viewport()->mapToGlobal(point), button, held, modifiers);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
    void press(QPoint point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, point, button, button, modifiers);
    }
    void release(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    }
    void click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        press(point, modifiers);
        time += 10;
        release(point);
        time += 10;
    }
    // As a window system sends a double click: press, release, press, double click, release.
    void doubleClick(QPoint point)
    {
        click(point);
        press(point);
        send(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
        time += 10;
        release(point);
        time += 10;
    }
    void dragTo(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void hover(QPoint point)
    {
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    }

    void expectSelection(ViewPosition from, ViewPosition to, ViewPosition caret)
    {
        EXPECT_EQ(view.selectionFrom(), from);
        EXPECT_EQ(view.selectionTo(), to);
        EXPECT_EQ(view.caret(), caret);
    }

    // What dropRequested said (a spy cannot keep the mime data's pointer).
    struct Drop {
        ViewPosition at;
        const QMimeData *data = nullptr;
        Qt::DropAction action = Qt::IgnoreAction;
    };
    void record(QList<Drop> &drops)
    {
        QObject::connect(view.mouse(), &ViewMouse::dropRequested, &view,
                         [&drops](ViewPosition at, const QMimeData *data, Qt::DropAction action) {
                             drops.append({at, data, action});
                         });
    }

    quint64 time = 100000;
};

QString repeated(const QString &part, qsizetype length)
{
    QString line;
    line.reserve(length);
    while (line.size() < length)
        line += part;
    line.truncate(length);
    return line;
}

QStringList numbered(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("wiersz %1").arg(i));
    return lines;
}

const QStringList Page = {QStringLiteral("<p>zażółć gęślą jaźń</p>"), QStringLiteral("<td id=\"pole_2b\">"),
                          QStringLiteral("\tkoniec")};

using Selecting = MouseFixture;

TEST_F(Selecting, ShiftClickExtendsFromTheCaretAndKeepsTheAnchor)
{
    show(Page);
    click(on({0, 3}));
    click(on({1, 5}), Qt::ShiftModifier);
    expectSelection({0, 3}, {1, 5}, {1, 5});
    // The anchor stays where the first click put it.
    click(on({0, 1}), Qt::ShiftModifier);
    expectSelection({0, 1}, {0, 3}, {0, 1});
    click(on({2, 2}));
    expectSelection({2, 2}, {2, 2}, {2, 2});
}

struct DoubleClickCase {
    const char *name;
    ViewPosition at;
    ViewPosition from;
    ViewPosition to;
};

void PrintTo(const DoubleClickCase &c, std::ostream *out)
{
    *out << c.name;
}

class DoubleClicks : public MouseFixture, public testing::WithParamInterface<DoubleClickCase>
{
};

// A double click selects the word under the pointer, the caret at its end.
TEST_P(DoubleClicks, SelectTheWordUnderThePointer)
{
    const DoubleClickCase &c = GetParam();
    show(Page);
    doubleClick(on(c.at));
    expectSelection(c.from, c.to, c.to);
}

INSTANTIATE_TEST_SUITE_P(Words, DoubleClicks,
                         testing::Values(DoubleClickCase{"polish word", {0, 6}, {0, 3}, {0, 9}},
                                         DoubleClickCase{"polish word at its end", {0, 19}, {0, 16}, {0, 20}},
                                         DoubleClickCase{"digits and underscore", {1, 12}, {1, 8}, {1, 15}},
                                         DoubleClickCase{"a run of marks", {1, 7}, {1, 6}, {1, 8}},
                                         DoubleClickCase{"after a tab", {2, 3}, {2, 1}, {2, 7}}),
                         NamedBy(CaseName::Field<&DoubleClickCase::name, CaseName::Words>()));

struct TripleClickCase {
    const char *name;
    int line;
    int pause; // after the double click, in double click intervals
    ViewPosition from;
    ViewPosition to;
};

void PrintTo(const TripleClickCase &c, std::ostream *out)
{
    *out << c.name;
}

class TripleClicks : public MouseFixture, public testing::WithParamInterface<TripleClickCase>
{
};

// A third click soon after a double click selects the line with its break;
// a later one is a click of its own.
TEST_P(TripleClicks, SelectTheLineWithItsBreakWhenQuick)
{
    const TripleClickCase &c = GetParam();
    show(Page);
    const QPoint point = on({c.line, 4});
    doubleClick(point);
    time += quint64(c.pause * QGuiApplication::styleHints()->mouseDoubleClickInterval());
    click(point);
    expectSelection(c.from, c.to, c.to);
}

INSTANTIATE_TEST_SUITE_P(Timing, TripleClicks,
                         testing::Values(TripleClickCase{"quick", 1, 0, {1, 0}, {2, 0}},
                                         TripleClickCase{"quick on the last line", 2, 0, {2, 0}, {2, 7}},
                                         TripleClickCase{"too late", 1, 2, {1, 4}, {1, 4}}),
                         NamedBy(CaseName::Field<&TripleClickCase::name, CaseName::Words>()));

TEST_F(Selecting, DraggingSelectsByCharactersWordsOrLines)
{
    show(Page);
    press(on({0, 4}));
    dragTo(on({1, 2}));
    expectSelection({0, 4}, {1, 2}, {1, 2});
    dragTo(on({0, 1}));
    expectSelection({0, 1}, {0, 4}, {0, 1});
    release(on({0, 1}));

    // After a double click, by words: both ends stay on word edges.
    const QPoint word = on({0, 11});
    click(word);
    press(word);
    send(QEvent::MouseButtonDblClick, word, Qt::LeftButton, Qt::LeftButton);
    dragTo(on({0, 5}));
    expectSelection({0, 3}, {0, 15}, {0, 3});
    dragTo(on({1, 11}));
    expectSelection({0, 10}, {1, 15}, {1, 15});
    release(on({1, 11}));

    // After a triple click, by lines.
    const QPoint line = on({1, 2});
    doubleClick(line);
    press(line);
    dragTo(on({2, 3}));
    expectSelection({1, 0}, {2, 7}, {2, 7});
    dragTo(on({0, 3}));
    expectSelection({0, 0}, {2, 0}, {0, 0});
    release(on({0, 3}));
}

TEST_F(Selecting, AClickInTheGutterSelectsItsLineAndADragThere)
{
    show(Page);
    const QPoint gutter(view.gutterWidth() / 2, on({1, 0}).y());
    press(gutter);
    expectSelection({1, 0}, {2, 0}, {2, 0});
    dragTo(QPoint(gutter.x(), on({2, 0}).y()));
    expectSelection({1, 0}, {2, 7}, {2, 7});
    release(gutter);
}

TEST_F(Selecting, TheCursorIsAnArrowOverTheGutterAndAnIBeamOverTheText)
{
    show(Page);
    hover(QPoint(view.gutterWidth() / 2, 5));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    hover(on({0, 3}));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::IBeamCursor);
}

using Autoscroll = MouseFixture;

// Dragging below the viewport scrolls down and the selection follows,
// until the button is released.
TEST_F(Autoscroll, DownWhileThePointerIsBelowTheView)
{
    show(numbered(500));
    press(on({0, 2}));
    dragTo(QPoint(100, view.viewport()->height() + 3 * view.lineHeight()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.firstVisibleLine() >= 20; }, 5000));
    release(QPoint(100, view.viewport()->height() + 10));
    const int first = view.firstVisibleLine();
    EXPECT_EQ(view.selectionFrom(), (ViewPosition{0, 2}));
    EXPECT_GE(view.selectionTo().line, first + view.fullyVisibleLines());
    EXPECT_EQ(view.caret(), view.selectionTo());
    QTest::qWait(200);
    EXPECT_EQ(view.firstVisibleLine(), first) << "the release stops the scrolling";
}

// A release the view never saw (another window took the mouse) ends the
// scrolling at the next move without the button.
TEST_F(Autoscroll, StopsWhenTheButtonIsNoLongerHeld)
{
    show(numbered(500));
    press(on({0, 2}));
    dragTo(QPoint(100, view.viewport()->height() + view.lineHeight()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.firstVisibleLine() > 0; }, 5000));
    hover(QPoint(100, view.viewport()->height() + view.lineHeight()));
    const int first = view.firstVisibleLine();
    QTest::qWait(200);
    EXPECT_EQ(view.firstVisibleLine(), first);
}

// Dragging right of the viewport on a long line scrolls sideways; on a
// 1,000,000-character line that still shapes few pieces.
TEST_F(Autoscroll, SidewaysOnALongLine)
{
    show({repeated(QStringLiteral("<td class=\"a\">komórka</td> "), 1000000), QStringLiteral("<p>")});
    shot();
    const qint64 shaped = view.shapedPieces();
    press(on({0, 1}));
    dragTo(QPoint(view.viewport()->width() + 40, on({0, 1}).y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.horizontalScrollBar()->value() > 1000; }, 5000));
    release(QPoint(view.viewport()->width() + 40, on({0, 1}).y()));
    shot();
    EXPECT_EQ(view.selectionFrom(), (ViewPosition{0, 1}));
    EXPECT_EQ(view.selectionTo().line, 0);
    EXPECT_GT(view.columnX(0, view.selectionTo().column), view.horizontalScrollBar()->value());
    EXPECT_LE(view.shapedPieces() - shaped, 8);
}

using Primary = MouseFixture;

// The X11 selection gets the mouse's selection once, when the button is
// released; a plain click and a selection set by the program offer nothing.
TEST_F(Primary, IsOfferedWhenTheMouseSelectionEnds)
{
    show(Page);
    QSignalSpy offered(view.mouse(), &ViewMouse::selectionForPrimary);
    click(on({0, 3}));
    press(on({0, 9}));
    dragTo(on({0, 20}));
    dragTo(on({1, 3}));
    EXPECT_EQ(offered.size(), 0);
    release(on({1, 3}));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.at(0).at(0).toString(), QStringLiteral(" gęślą jaźń</p>\n<td"));
    view.setSelection({2, 0}, {2, 3});
    doubleClick(on({0, 5}));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(1).at(0).toString(), QStringLiteral("zażółć"));
}

// Selecting keys offer the X11 selection once the selection rests.
TEST_F(Primary, IsOfferedOnceAfterSelectingKeys)
{
    show(Page);
    QSignalSpy offered(view.mouse(), &ViewMouse::selectionForPrimary);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(offered.size(), 0);
    ASSERT_TRUE(offered.wait(2000));
    QTest::qWait(150);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.at(0).at(0).toString(), QStringLiteral("<p>"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(offered.wait(2000));
    EXPECT_EQ(offered.at(1).at(0).toString(), Page.join(u'\n'));
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::qWait(150);
    EXPECT_EQ(offered.size(), 2) << "a move that selects nothing offers nothing";
}

TEST_F(Primary, TheMiddleButtonAsksForAPasteAtThePointer)
{
    show(Page);
    view.setCaret({2, 1});
    QSignalSpy asked(view.mouse(), &ViewMouse::primaryPasteRequested);
    press(on({1, 4}), {}, Qt::MiddleButton);
    release(on({1, 4}), Qt::MiddleButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).value<ViewPosition>(), (ViewPosition{1, 4}));
    EXPECT_EQ(view.caret(), (ViewPosition{2, 1})) << "the owner moves the caret with the paste";
}

using Drags = MouseFixture;

struct DragStartCase {
    const char *name;
    int distance; // beyond the start distance
    bool starts;
};

void PrintTo(const DragStartCase &c, std::ostream *out)
{
    *out << c.name;
}

class DragStarts : public MouseFixture, public testing::WithParamInterface<DragStartCase>
{
};

// A press in the selection drags it once the pointer has gone the start
// distance, with the owner's mime data of the selection; short of it, the
// release is a click.
TEST_P(DragStarts, OnlyPastTheStartDistance)
{
    const DragStartCase &c = GetParam();
    show(Page);
    view.setSelection({0, 3}, {0, 9});
    view.setCaret({0, 9});
    QList<ViewPosition> asked;
    view.mouse()->setMimeMaker([&](ViewPosition from, ViewPosition to) {
        asked = {from, to};
        auto *data = new QMimeData;
        data->setText(QStringLiteral("zażółć"));
        return data;
    });
    QString dragged;
    view.mouse()->setDragRunner([&](QDrag *drag) {
        dragged = drag->mimeData()->text();
        return Qt::IgnoreAction;
    });
    const QPoint start = on({0, 5});
    press(start);
    dragTo(start + QPoint(QApplication::startDragDistance() + c.distance, 0));
    release(start);
    if (c.starts) {
        EXPECT_EQ(asked, (QList<ViewPosition>{{0, 3}, {0, 9}}));
        EXPECT_EQ(dragged, QStringLiteral("zażółć"));
        expectSelection({0, 3}, {0, 9}, {0, 9});
    } else {
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_TRUE(dragged.isEmpty());
        expectSelection({0, 5}, {0, 5}, {0, 5});
    }
}

INSTANTIATE_TEST_SUITE_P(Distance, DragStarts,
                         testing::Values(DragStartCase{"short of it", -1, false},
                                         DragStartCase{"at it", 0, true}),
                         NamedBy(CaseName::Field<&DragStartCase::name, CaseName::Words>()));

struct OwnDropCase {
    const char *name;
    ViewPosition at;
    Qt::KeyboardModifiers modifiers;
    bool reported;
    Qt::DropAction action;
};

void PrintTo(const OwnDropCase &c, std::ostream *out)
{
    *out << c.name;
}

class OwnDrops : public MouseFixture, public testing::WithParamInterface<OwnDropCase>
{
};

// The view's own selection dropped into it moves, with Ctrl is copied, and
// dropped into itself is refused; none of it is "dragged away".
TEST_P(OwnDrops, MoveOrCopyByTheModifier)
{
    const OwnDropCase &c = GetParam();
    show(Page);
    view.setSelection({0, 3}, {0, 9});
    QList<Drop> dropped;
    record(dropped);
    QSignalSpy away(view.mouse(), &ViewMouse::draggedAway);
    bool fromHere = false;
    view.mouse()->setDragRunner([&](QDrag *drag) {
        fromHere = view.mouse()->draggingFromHere();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(edge(c.at), actions, drag->mimeData(), Qt::LeftButton, c.modifiers);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDropEvent event(edge(c.at), actions, drag->mimeData(), Qt::LeftButton, c.modifiers);
        QCoreApplication::sendEvent(view.viewport(), &event);
        return event.dropAction();
    });
    press(on({0, 5}));
    dragTo(on({0, 5}) + QPoint(QApplication::startDragDistance(), 0));
    release(on({1, 0}));
    EXPECT_TRUE(fromHere);
    EXPECT_FALSE(view.mouse()->draggingFromHere());
    EXPECT_EQ(away.size(), 0);
    ASSERT_EQ(dropped.size(), c.reported ? 1 : 0);
    if (c.reported) {
        EXPECT_EQ(dropped.at(0).at, c.at);
        EXPECT_EQ(dropped.at(0).action, c.action);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, OwnDrops,
    testing::Values(OwnDropCase{"elsewhere moves", {1, 4}, Qt::NoModifier, true, Qt::MoveAction},
                    OwnDropCase{"with Ctrl copies", {1, 4}, Qt::ControlModifier, true, Qt::CopyAction},
                    OwnDropCase{"into itself is refused", {0, 6}, Qt::NoModifier, false, Qt::IgnoreAction},
                    OwnDropCase{"a move to its own edge is refused", {0, 9}, Qt::NoModifier, false, Qt::IgnoreAction},
                    OwnDropCase{"a copy to its own edge is made", {0, 9}, Qt::ControlModifier, true,
                                Qt::CopyAction}),
    NamedBy(CaseName::Field<&OwnDropCase::name, CaseName::Words>()));

// A move into another widget or program leaves the removal to the owner.
TEST_F(Drags, AMoveElsewhereIsReportedWithTheDraggedRange)
{
    show(Page);
    view.setSelection({0, 3}, {1, 2});
    QSignalSpy away(view.mouse(), &ViewMouse::draggedAway);
    view.mouse()->setDragRunner([](QDrag *) { return Qt::MoveAction; });
    press(on({0, 5}));
    dragTo(on({0, 5}) + QPoint(0, QApplication::startDragDistance()));
    release(on({0, 5}));
    ASSERT_EQ(away.size(), 1);
    EXPECT_EQ(away.at(0).at(0).value<ViewPosition>(), (ViewPosition{0, 3}));
    EXPECT_EQ(away.at(0).at(1).value<ViewPosition>(), (ViewPosition{1, 2}));
}

// A drag from elsewhere shows a drop caret where it would land, and its
// drop is reported with the proposed action; the caret goes with the drag.
TEST_F(Drags, ADropFromElsewhereShowsADropCaretAndIsReported)
{
    show(Page);
    view.setCaret({2, 0});
    QMimeData data;
    data.setText(QStringLiteral("<br>"));
    // Past the line's end, where no glyph is drawn.
    const QPoint point = edge({2, 7}) + QPoint(20, 0);
    const QRectF caret = view.columnRect({2, 7});
    const QPoint caretPixel(qRound(caret.x()), int(caret.center().y()));
    EXPECT_EQ(shot().pixel(caretPixel), QColor(Qt::white).rgb());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent over(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &over);
    EXPECT_TRUE(over.isAccepted());
    ASSERT_TRUE(view.mouse()->dropCaret().has_value());
    EXPECT_EQ(*view.mouse()->dropCaret(), (ViewPosition{2, 7}));
    EXPECT_EQ(shot().pixel(caretPixel), QColor(Qt::black).rgb());

    QList<Drop> dropped;
    record(dropped);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(view.mouse()->dropCaret().has_value());
    EXPECT_EQ(shot().pixel(caretPixel), QColor(Qt::white).rgb());
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.at(0).at, (ViewPosition{2, 7}));
    EXPECT_EQ(dropped.at(0).data, &data);
    EXPECT_EQ(dropped.at(0).action, Qt::CopyAction);
    EXPECT_EQ(view.caret(), (ViewPosition{2, 0})) << "the owner places the caret after the drop";
}

// What the owner's filter refuses (a dropped file) passes on to the window.
TEST_F(Drags, ADropTheOwnerRefusesIsNotTaken)
{
    show(Page);
    int asked = 0;
    view.mouse()->setDropFilter([&asked](const QMimeData *data) {
        ++asked;
        return !data->hasUrls();
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/strona.htm"))});
    data.setText(QStringLiteral("/tmp/strona.htm"));
    QList<Drop> dropped;
    record(dropped);
    QDragEnterEvent enter(on({0, 2}), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(view.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_GT(asked, 0);
    QDropEvent drop(on({0, 2}), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(view.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_FALSE(view.mouse()->dropCaret().has_value());
    EXPECT_EQ(dropped.size(), 0);
}

using ContextMenus = MouseFixture;

// The owner's menu opens at the pointer, or for the menu key under the caret.
TEST_F(ContextMenus, OpenAtThePointerOrTheCaret)
{
    show(Page);
    QPointer<QMenu> made;
    view.mouse()->setContextMenuMaker([&] {
        made = new QMenu(&view);
        made->addAction(QStringLiteral("Kopiuj"));
        return made.data();
    });
    const QPoint point = on({1, 3});
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view.viewport(), &byMouse);
    ASSERT_TRUE(made);
    EXPECT_TRUE(byMouse.isAccepted());
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->pos(), view.viewport()->mapToGlobal(point));
    made->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return made.isNull(); }, 2000)) << "a closed menu is deleted";

    view.setCaret({2, 4});
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(), view.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(&view, &byKey);
    ASSERT_TRUE(made);
    const QRectF caret = view.caretRect();
    EXPECT_EQ(made->pos(), view.viewport()->mapToGlobal(QPoint(int(caret.left()), int(caret.bottom()))));
    made->close();
}

TEST_F(ContextMenus, WithoutAMakerTheEventPassesOn)
{
    show(Page);
    QContextMenuEvent event(QContextMenuEvent::Mouse, on({0, 1}), view.viewport()->mapToGlobal(on({0, 1})));
    event.ignore();
    QCoreApplication::sendEvent(view.viewport(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

struct WheelCase {
    const char *name;
    QPoint pixels;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    int events;
    int lines;   // scrolled down
    bool sideways; // scrolled right
};

void PrintTo(const WheelCase &c, std::ostream *out)
{
    *out << c.name;
}

class Wheel : public MouseFixture, public testing::WithParamInterface<WheelCase>
{
};

// Notches scroll by the wheel's lines, Shift and a sideways wheel or
// touchpad scroll across, a touchpad by its pixels, Ctrl does nothing.
TEST_P(Wheel, ScrollsTheWayTheWheelTurns)
{
    const WheelCase &c = GetParam();
    QStringList lines = numbered(300);
    lines[0] = repeated(QStringLiteral("<b>tekst</b> "), 5000);
    show(lines);
    shot();
    const QPointF inside(200, 50);
    for (int i = 0; i < c.events; ++i) {
        QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), c.pixels, c.angle, Qt::NoButton, c.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        EXPECT_TRUE(wheel.isAccepted());
    }
    EXPECT_EQ(view.firstVisibleLine(), c.lines);
    EXPECT_EQ(view.horizontalScrollBar()->value() > 0, c.sideways);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, Wheel,
    testing::Values(WheelCase{"a notch down", {}, {0, -120}, Qt::NoModifier, 2, 6, false},
                    WheelCase{"fine parts add up", {}, {0, -40}, Qt::NoModifier, 3, 3, false},
                    WheelCase{"Shift turns it sideways", {}, {0, -120}, Qt::ShiftModifier, 2, 0, true},
                    WheelCase{"a sideways wheel", {}, {-120, 0}, Qt::NoModifier, 1, 0, true},
                    WheelCase{"a touchpad across", {-90, 0}, {-90, 0}, Qt::NoModifier, 1, 0, true},
                    WheelCase{"Ctrl does nothing", {}, {0, -120}, Qt::ControlModifier, 2, 0, false}),
    NamedBy(CaseName::Field<&WheelCase::name, CaseName::Words>()));

using Wheels = MouseFixture;

// A touchpad's pixels add up to whole lines, the rest kept for the next.
TEST_F(Wheels, TouchpadPixelsAddUpToLines)
{
    show(numbered(300));
    const int height = view.lineHeight();
    const QPointF inside(200, 50);
    for (int pixels : {-(height / 2), -(height - height / 2), -height, -height, -height, height / 2}) {
        QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), QPoint(0, pixels), QPoint(0, pixels),
                          Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
    }
    EXPECT_EQ(view.firstVisibleLine(), 4);
}

// The wheel across a 1,000,000-character line shapes only what it shows.
TEST_F(Wheels, AcrossAMillionCharacterLineShapesFewPieces)
{
    show({repeated(QStringLiteral("<td class=\"a\">komórka</td> "), 1000000), QStringLiteral("<p>")});
    shot();
    const qint64 shaped = view.shapedPieces();
    const QPointF inside(200, 10);
    for (int i = 0; i < 20; ++i) {
        QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), QPoint(-400, 0), QPoint(-400, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        shot();
    }
    EXPECT_EQ(view.horizontalScrollBar()->value(), 8000);
    EXPECT_LE(view.shapedPieces() - shaped, 10);
}

} // namespace
