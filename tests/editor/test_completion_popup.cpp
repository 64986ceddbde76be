// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CompletionPopup.h"
#include "editor/NationalLetters.h"
#include "html/HtmlColouring.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class CompletionTest : public EditorFixture
{
protected:
    CompletionPopup &popup() { return edit.completion(); }
    // Types ASCII text key by key and pauses, as a user waiting for the list.
    void type(const char *keys)
    {
        QTest::keyClicks(&edit, QString::fromLatin1(keys));
        settle();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&edit, k, mods);
        settle();
    }
    // The pause after a key: the list shows if it is to.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup().isPending(); }));
        QTest::qWait(0);
    }
    // Types without a pause between the keys, as a fast typist.
    void typeFast(const char *keys) { QTest::keyClicks(&edit, QString::fromLatin1(keys)); }
    // The page's text, the caret at its end.
    void page(const char *text)
    {
        const QString t = QString::fromLatin1(text);
        load(t, int(t.size()));
    }
    QStringList shown()
    {
        QStringList list;
        for (const auto &entry : popup().entries())
            list << entry.shown;
        return list;
    }
};

} // namespace

TEST_F(CompletionTest, OpensAfterLessThanAndALetterAndFiltersAsTyped)
{
    page("<p>x</p>\r\n");
    type("<");
    EXPECT_FALSE(popup().isOpen());
    type("t");
    ASSERT_TRUE(popup().isOpen());
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(shown().first(), QStringLiteral("table"));
    EXPECT_TRUE(shown().contains(QStringLiteral("tr")));
    // The editor keeps the keyboard.
    EXPECT_TRUE(edit.hasFocus());
    type("h");
    EXPECT_EQ(shown(), QStringList({"th", "thead"}));
    type("x");
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<thx"));
}

TEST_F(CompletionTest, TabWritesTheElementInThePagesCase)
{
    page("<p>x</p>\r\n");
    type("<ta");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<table"));
    EXPECT_EQ(selStart(), int(text().size()));
    EXPECT_FALSE(popup().isOpen());

    page("");
    type("<ta");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<TABLE"));
}

TEST_F(CompletionTest, EnterWithoutMovingBreaksTheLineAsBefore)
{
    page("<p>x</p>\r\n");
    type("<ta");
    ASSERT_TRUE(popup().isOpen());
    key(Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<ta\r\n"));
    EXPECT_FALSE(popup().isOpen());

    // Enter on a list item's line still continues the item.
    page("  <LI>x");
    type("<b");
    ASSERT_TRUE(popup().isOpen());
    key(Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("  <LI>x<b\r\n  <LI>"));
    EXPECT_FALSE(popup().isOpen());
}

TEST_F(CompletionTest, EnterAfterAnArrowAccepts)
{
    page("<p>x</p>\r\n");
    type("<t");
    key(Qt::Key_Down);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<t"));
    key(Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<tbody"));
}

TEST_F(CompletionTest, EscClosesAndTypingGoesOn)
{
    page("");
    type("<t");
    ASSERT_TRUE(popup().isOpen());
    key(Qt::Key_Escape);
    EXPECT_FALSE(popup().isOpen());
    type("a");
    EXPECT_FALSE(popup().isOpen());
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<ta\t"));
}

TEST_F(CompletionTest, AcceptingIsOneUndoStep)
{
    page("<p>x</p>\r\n");
    type("<ta");
    key(Qt::Key_Tab);
    ASSERT_EQ(text(), QStringLiteral("<p>x</p>\r\n<table"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<ta"));
    EXPECT_EQ(selStart(), int(text().size()));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<table"));
}

TEST_F(CompletionTest, AttributeGoesBetweenItsQuotesAndValuesFollow)
{
    page("<p>\r\n");
    type("<table ");
    ASSERT_TRUE(popup().isOpen());
    type("bo");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>\r\n<table border=\"\""));
    EXPECT_EQ(selStart(), int(text().size()) - 1);

    // An attribute with fixed values lists them between its quotes.
    page("<p>\r\n");
    type("<td va");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>\r\n<td valign=\"\""));
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(shown(), QStringList({"top", "middle", "bottom", "baseline"}));
    key(Qt::Key_Escape);

    page("<TD");
    type(" align=\"");
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(shown().first(), QStringLiteral("left"));
    type("c");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<TD align=\"center"));
}

TEST_F(CompletionTest, EndTagOffersTheInnermostOpenElementFirst)
{
    page("<UL>\r\n  <Li>a");
    type("</");
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(shown().first(), QStringLiteral("Li"));
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n  <Li>a</Li>"));

    // Past a closed child, and from lines above.
    page("<div>\r\n<p><b>x</b><br>\r\n");
    type("</");
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(shown().mid(0, 2), QStringList({"p", "a"}));
    key(Qt::Key_Tab);
    type("</");
    EXPECT_EQ(shown().first(), QStringLiteral("div"));
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<div>\r\n<p><b>x</b><br>\r\n</p></div>"));
}

TEST_F(CompletionTest, EntityIsWrittenWithItsSemicolon)
{
    page("<p>caf");
    type("&e");
    ASSERT_TRUE(popup().isOpen());
    type("ac");
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>caf&eacute;"));
}

TEST_F(CompletionTest, PolishLetterTypedInAnEntityListIsWrittenAsAlways)
{
    page("<HEAD>\r\n</HEAD>\r\n");
    type("&a");
    ASSERT_TRUE(popup().isOpen());
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
    settle();
    EXPECT_FALSE(popup().isOpen());
    const QString letter(edit.codePage().charForByte(177));
    EXPECT_EQ(letter, QStringLiteral("ą"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n") + NationalLetters::CharsetLine + QStringLiteral("\r\n</HEAD>\r\n&a")
                          + letter);
}

TEST_F(CompletionTest, NothingOpensInACommentNorAfterALoneLessThan)
{
    page("<!-- ");
    type("<t");
    EXPECT_FALSE(popup().isOpen());
    page("a ");
    type("< t");
    EXPECT_FALSE(popup().isOpen());
    EXPECT_FALSE(popup().request());
}

TEST_F(CompletionTest, NothingOpensInACommentOrScriptBegunAbove)
{
    for (const char *above : {"<!-- a\r\nb ", "<SCRIPT>\r\nif (a "}) {
        page(above);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.colouring().isIdle(); }));
        type("<t");
        EXPECT_FALSE(popup().isOpen()) << above;
    }
    page("<!-- a -->\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.colouring().isIdle(); }));
    type("<t");
    EXPECT_TRUE(popup().isOpen());
}

TEST_F(CompletionTest, RequestOpensWhereNothingWasTyped)
{
    page("<p>x</p>\r\n<");
    ASSERT_TRUE(popup().request());
    EXPECT_EQ(shown().first(), QStringLiteral("a"));
    type("fr");
    EXPECT_EQ(shown(), QStringList({"frame", "frameset"}));
}

TEST_F(CompletionTest, ClickAccepts)
{
    page("<p>\r\n");
    type("<t");
    ASSERT_TRUE(popup().isOpen());
    QListWidgetItem *second = popup().item(1);
    const QRect place = popup().visualItemRect(second);
    QTest::mouseClick(popup().viewport(), Qt::LeftButton, {}, place.center());
    settle();
    EXPECT_EQ(text(), QStringLiteral("<p>\r\n<tbody"));
    EXPECT_TRUE(edit.hasFocus());
}

namespace {

struct FastCase {
    const char *name;
    const char *keys;
};

class FastTypingTest : public CompletionTest, public testing::WithParamInterface<FastCase>
{
};

} // namespace

// Keys that come faster than the pause show no list, neither on the way nor
// once typing stops where nothing is completed.
TEST_P(FastTypingTest, ShowsNoList)
{
    page("<p>x</p>\r\n");
    typeFast(GetParam().keys);
    settle();
    EXPECT_EQ(popup().timesShown(), 0);
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n") + QString::fromLatin1(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(Tags, FastTypingTest,
                         testing::Values(FastCase{"BoldElement", "<b>x</b>"},
                                         FastCase{"AttributeWithAValue", "<td valign=\"top\">"},
                                         FastCase{"Entity", "&amp;x"},
                                         FastCase{"SpaceInText", "a b c"}),
                         NamedBy(CaseName::Name()));

// The list shows after the pause that follows the whole name typed fast,
// within the time a user waits for it.
TEST_F(CompletionTest, ShowsAfterThePauseThatEndsAFastName)
{
    page("<p>x</p>\r\n");
    typeFast("<ta");
    EXPECT_FALSE(popup().isOpen());
    EXPECT_TRUE(popup().isPending());
    QTRY_VERIFY_WITH_TIMEOUT(popup().isOpen(), 1000);
    EXPECT_EQ(shown().first(), QStringLiteral("table"));
    EXPECT_EQ(popup().timesShown(), 1);
    // Filtering as the user types keeps the list shown.
    type("b");
    EXPECT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().timesShown(), 1);
    EXPECT_EQ(shown(), QStringList({"table"}));
}

// Tab, an arrow and Enter right after the name, with no pause, act on the
// list as if it had shown; Esc drops it.
TEST_F(CompletionTest, ListKeysWithoutAPauseFindTheList)
{
    page("<p>x</p>\r\n");
    typeFast("<ta");
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<table"));
    EXPECT_FALSE(popup().isOpen());

    page("<p>x</p>\r\n");
    typeFast("<t");
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<tbody"));

    page("");
    const int before = popup().timesShown();
    typeFast("<t");
    QTest::keyClick(&edit, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(popup().timesShown(), before);
    // Enter with no pause is the editor's, as without the list.
    typeFast("<b");
    QTest::keyClick(&edit, Qt::Key_Return);
    settle();
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(text(), QStringLiteral("<t<b\r\n"));
}

// A caret moved away before the pause is over leaves the list closed.
TEST_F(CompletionTest, CaretMovedBeforeThePauseKeepsTheListClosed)
{
    page("<p>x</p>\r\n");
    typeFast("<ta");
    QTest::keyClick(&edit, Qt::Key_Left);
    settle();
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(popup().timesShown(), 0);
}
