// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/DeferredMenuItems.h"
#include "app/MainForm.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class CountedPaints : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

struct Window {
    QWidget top;
    CountedPaints *painted = new CountedPaints;
    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(painted);
        top.resize(200, 100);
    }
};

QKeyEvent shortcutOverride(Qt::Key key, Qt::KeyboardModifiers mods)
{
    return QKeyEvent(QEvent::ShortcutOverride, key, mods);
}

QAction *findItem(const TForm1 &form, const char *name)
{
    return form.findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

// The building waits for the first paint and runs once, after it.
TEST(DeferredMenuItems, BuildsOnceRightAfterTheFirstPaint)
{
    Window w;
    int builds = 0;
    int paintsAtBuild = -1;
    DeferredMenuItems items(*w.painted, [&] {
        ++builds;
        paintsAtBuild = w.painted->paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 0);
    w.top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.top));
    ASSERT_TRUE(QTest::qWaitFor([&] { return builds > 0; }));
    EXPECT_GE(paintsAtBuild, 1);
    w.painted->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(items.built());
}

// A key may be an item's shortcut: it builds them at once, before the paint.
TEST(DeferredMenuItems, AKeyBeforeThePaintBuildsAtOnce)
{
    Window w;
    int builds = 0;
    DeferredMenuItems items(*w.painted, [&] { ++builds; });
    QKeyEvent key = shortcutOverride(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(&w.top, &key);
    EXPECT_EQ(builds, 1);
    QCoreApplication::sendEvent(&w.top, &key);
    w.top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.top));
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 1);
}

// Gone before the window painted, it builds nothing and watches no more.
TEST(DeferredMenuItems, GoneBeforeThePaintBuildsNothing)
{
    Window w;
    int builds = 0;
    {
        DeferredMenuItems items(*w.painted, [&] { ++builds; });
    }
    w.top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.top));
    QKeyEvent key = shortcutOverride(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(&w.top, &key);
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 0);
}

// The first window shows the menus' captions; their items, the add-ins'
// among them, and the access keys come once it has painted.
TEST(DeferredMenuItems, MainWindowShowsItsCaptionsFirst)
{
    TForm1 form;
    int captions = 0;
    for (const QMenuBar *row : form.menuWidget()->findChildren<QMenuBar *>())
        captions += int(row->actions().size());
    EXPECT_EQ(captions, 10);
    EXPECT_EQ(findItem(form, "Zapisz1"), nullptr);
    EXPECT_EQ(form.findChild<QMenu *>(QStringLiteral("HEAD1")), nullptr);
    EXPECT_TRUE(form.pluginTexts().isEmpty());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(form, "Zapisz1") != nullptr; }));
    EXPECT_NE(form.findChild<QMenu *>(QStringLiteral("HEAD1")), nullptr);
    EXPECT_EQ(form.pluginTexts().size(), 255);
    EXPECT_EQ(findItem(form, "RamkiZwyk1")->text().count(u'&'), 1);
}

// A menu opened before its items are built shows them, and they work.
TEST(DeferredMenuItems, MenuOpenedFirstHasItsItems)
{
    TForm1 form;
    auto *insert = form.findChild<QMenu *>(QStringLiteral("Wstaw1"));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->actions().isEmpty());
    insert->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(insert));
    EXPECT_GT(insert->actions().size(), 8);
    EXPECT_GT(insert->height(), insert->actionGeometry(insert->actions().first()).height() * 8);
    QTest::keyClick(insert, Qt::Key_P);
    EXPECT_FALSE(insert->isVisible());
    EXPECT_EQ(EditorText::wholeText(*form.htmlCode()), QStringLiteral("<SELECT>\r\n  <OPTION>\r\n</SELECT>"));
}

// The first key may be a menu's: the editor already leaves it to the menu.
TEST(DeferredMenuItems, FirstKeyIsLeftToTheMenu)
{
    TForm1 form;
    QKeyEvent key = shortcutOverride(Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(form.htmlCode(), &key);
    EXPECT_NE(findItem(form, "Zaznaczwszystko1"), nullptr);
    EXPECT_FALSE(key.isAccepted());
}
