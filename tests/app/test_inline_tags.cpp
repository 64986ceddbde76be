// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

// Checks the commands that write inline tags: pairs that go round the selection, and single tags
// such as a rule or a line break. Each table row names a menu item and its two tags, and both
// parameterised tests run on it, once with a bare caret and once with a selection. The other tests
// drive the same editor through its keys or a menu item, and each compares the whole text
// afterwards. Positions count from 0 in the text as the fixture reports it.
struct WrapCase {
    const char *item;
    const char *open;
    const char *close;
};

void PrintTo(const WrapCase &c, std::ostream *os)
{
    *os << c.item;
}

class WrapCommands : public MainFormFixture, public testing::WithParamInterface<WrapCase>
{
};

} // namespace

TEST_P(WrapCommands, EmptyPairLeavesTheCaretBetween)
{
    const WrapCase c = GetParam();
    const QString open = QString::fromLatin1(c.open);
    const QString close = QString::fromLatin1(c.close);
    setText(QStringLiteral("x"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    form->item(c.item)->trigger();
    EXPECT_EQ(text(), QStringLiteral("x") + open + close);
    EXPECT_EQ(selStart(), 1 + open.size());
    EXPECT_EQ(selLength(), 0);
}

TEST_P(WrapCommands, SelectionIsWrappedAndSelectedAgain)
{
    const WrapCase c = GetParam();
    const QString open = QString::fromLatin1(c.open);
    setText(QStringLiteral("abc"));
    select(1, 1);
    form->item(c.item)->trigger();
    EXPECT_EQ(text(), QStringLiteral("a") + open + QStringLiteral("b") + QString::fromLatin1(c.close)
                          + QStringLiteral("c"));
    EXPECT_EQ(selStart(), 1 + open.size());
    EXPECT_EQ(selLength(), 1);
    EXPECT_TRUE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Format, WrapCommands,
    testing::Values(WrapCase{"Pogrubienie1", "<B>", "</B>"}, WrapCase{"Kursywa1", "<I>", "</I>"},
                    WrapCase{"Podkrelenie1", "<U>", "</U>"}, WrapCase{"Przekrelenie1", "<S>", "</S>"},
                    WrapCase{"powikszenieo11", "<BIG>", "</BIG>"},
                    WrapCase{"pomniejszenieo11", "<SMALL>", "</SMALL>"},
                    WrapCase{"indeksgrny1", "<SUP>", "</SUP>"}, WrapCase{"indeksdolny1", "<SUB>", "</SUB>"},
                    WrapCase{"Tekstnieamany1", "<NOBR>", "</NOBR>"}), PrintedName());

TEST_F(MainFormFixture, BoldKeyOnEmptyDocument)
{
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<B></B>"));
    EXPECT_EQ(selStart(), 3);
}

TEST_F(MainFormFixture, WrapAcrossLineBreakCountsItAsTwo)
{
    setText(QStringLiteral("ab\ncd"));
    select(1, 4);
    key(Qt::Key_I, Qt::ControlModifier);
    // The break set as "\n" reads back as "\r\n", so the four selected positions are "b", CR, LF
    // and "c". Counting the break as one would take in "d" as well.
    EXPECT_EQ(text(), QStringLiteral("a<I>b\r\nc</I>d"));
    EXPECT_EQ(selStart(), 4);
    EXPECT_EQ(selLength(), 4);
}

TEST_F(MainFormFixture, WrappingKeepsTheClipboardText)
{
    // A known text on the clipboard shows up a wrapping that went by way of cut and paste.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    setText(QStringLiteral("word"));
    select(0, 4);
    key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("<S>word</S>"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(MainFormFixture, RuleKeyGoesBeforeTheSelectedWord)
{
    setText(QStringLiteral("a word"));
    select(2, 4);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a <HR>word"));
    // The word started at 2 and "<HR>" is four characters long, so the caret stands at 6, with the
    // word kept but no longer selected.
    EXPECT_EQ(selStart(), 6);
    EXPECT_EQ(selLength(), 0);
}

TEST_F(MainFormFixture, KeypadEnterAlsoWritesTheTags)
{
    // Qt reports the keypad key as Key_Enter and the main one as Key_Return, so a shortcut written
    // with Return does not match it by itself.
    key(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(text(), QStringLiteral("<BR>"));
    key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(text(), QStringLiteral("<BR><HR>"));
}

TEST_F(MainFormFixture, WordBreakTagHasNoLineBreak)
{
    setText(QStringLiteral("ab"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    form->item("Zezwolenienaamanie1")->trigger();
    EXPECT_EQ(text(), QStringLiteral("ab<WBR>"));
}
