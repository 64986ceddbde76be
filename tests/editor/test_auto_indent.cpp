// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct EnterCase {
    const char *name;
    const char *text;
    int start;
    int length;
    const char *after;
    int caret;
};

void PrintTo(const EnterCase &c, std::ostream *os)
{
    *os << c.name;
}

using AutoIndentTest = EditorFixture;

class EnterTest : public AutoIndentTest, public testing::WithParamInterface<EnterCase>
{
};

} // namespace

TEST_P(EnterTest, TypedEnterIndentsTheNewLine)
{
    const EnterCase &c = GetParam();
    load(QString::fromLatin1(c.text), c.start, c.length);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(text(), QString::fromLatin1(c.after));
    EXPECT_EQ(selStart(), c.caret);
    EXPECT_EQ(EditorText::selLength(edit), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EnterTest,
    testing::Values(
        EnterCase{"ListItemContinues", "    <LI>item", 12, 0, "    <LI>item\r\n    <LI>", 22},
        EnterCase{"RestOfItemMovesBehindTheNewTag", "    <LI>item", 10, 0,
                  "    <LI>it\r\n    <LI>em", 20},
        EnterCase{"LowerCaseItemContinuesInCapitals", "  <li>x", 7, 0, "  <li>x\r\n  <LI>", 15},
        EnterCase{"OptionContinues", "<SELECT>\r\n  <option>a", 21, 0,
                  "<SELECT>\r\n  <option>a\r\n  <OPTION>", 33},
        EnterCase{"ItemTestedBeforeOption", "<OPTION>a <LI>b", 15, 0,
                  "<OPTION>a <LI>b\r\n          <LI>", 31},
        EnterCase{"FirstItemOfTheLineCounts", "  <LI>a <LI>b", 13, 0,
                  "  <LI>a <LI>b\r\n  <LI>", 21},
        EnterCase{"CaretBeforeTheItemKeepsTheIndent", "    <LI>x", 2, 0,
                  "  \r\n      <LI>x", 8},
        EnterCase{"TagAfterTheCaretIsNotSeen", "ab<LI>", 1, 0, "a\r\nb<LI>", 3},
        EnterCase{"BlankLineGivesItsLength", "      ", 3, 0, "   \r\n         ", 11},
        EnterCase{"EmptyLineGivesABareBreak", "x\r\n", 3, 0, "x\r\n\r\n", 5},
        EnterCase{"TextLineHasNoIndent", "abc", 3, 0, "abc\r\n", 5},
        EnterCase{"IndentOfTheWholeLine", "x\r\n   abc", 4, 0, "x\r\n \r\n     abc", 9},
        EnterCase{"SelectionIsReplaced", "  <LI>one two", 10, 3, "  <LI>one \r\n  <LI>", 18}),
    NamedBy(CaseName::Name()));

TEST_F(AutoIndentTest, KeypadAndShiftEnterIndentToo)
{
    load(QStringLiteral("  <LI>a"), 7);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("  <LI>a\r\n  <LI>\r\n  <LI>"));
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

TEST_F(AutoIndentTest, SimulatedEnterStaysPlain)
{
    load(QStringLiteral("  <LI>item"), 10);
    edit.road().SendEditorKey(13);
    EXPECT_EQ(text(), QStringLiteral("  <LI>item\r\n"));
    EXPECT_TRUE(edit.road().AutoIndentArmed());
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("  <LI>item\r\n\r\n"));
}

TEST_F(AutoIndentTest, EnterKeepsTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    load(QStringLiteral("  <LI>a"), 7);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(AutoIndentTest, EnterIsOneUndoStep)
{
    load(QStringLiteral("  <LI>a\r\n</UL>"), 4, 3);
    edit.road().setAutoIndentArmed(true);
    QTest::keyClick(&edit, Qt::Key_Return);
    const QString entered = text();
    ASSERT_EQ(entered, QStringLiteral("  <L\r\n  \r\n</UL>"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("  <LI>a\r\n</UL>"));
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), entered);
}
