// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListCommands.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Item = std::pair<QString, QString>;

// A shown editor that the list commands write into.
class ListCommandsTest : public EditorFixture
{
protected:
    // Runs the definition list command with these items, term and
    // definition, the definition's lines joined by CR LF.
    void definitionList(const std::vector<Item> &items)
    {
        TagMarkup::DefinitionListFields fields;
        for (const Item &item : items)
            fields.items.append({item.first, item.second});
        ListCommands::Listaopisowa(edit.road(), fields);
    }
};

struct ListCase {
    // Both list commands need nothing but the insertion road, so a plain function pointer can
    // stand for either.
    void (*command)(InsertionRoad &);
    const char *tag;
};

// GoogleTest finds this overload through the parameter's namespace and prints the tag instead of
// the raw bytes of the struct.
void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.tag;
}

class SimpleLists : public ListCommandsTest, public testing::WithParamInterface<ListCase>
{
protected:
    // Both tags have two letters, so the caret offsets in the tests below hold for either one.
    QString tag() const { return QString::fromLatin1(GetParam().tag); }
    void run() { GetParam().command(edit.road()); }
};

} // namespace

// The new line copies the two blanks of the caret's line. The caret ends behind <LI>: 4 for the
// text, 2 for the break, 6 for the opening tag's line, 2 for its break and 8 for "    <LI>" make
// 22.
TEST_P(SimpleLists, AfterTextOfAnIndentedLineTheListStartsANewLine)
{
    setText(QStringLiteral("  ab"));
    caretAt(4);
    run();
    EXPECT_EQ(text(), QStringLiteral("  ab\r\n  <%1>\r\n    <LI>\r\n  </%1>").arg(tag()));
    EXPECT_EQ(selStart(), 22);
    EXPECT_EQ(selLength(), 0);
}

// Depends on the caret being left behind <LI> by the command. From 22, "one" leads to 25, the
// break to 27 and the new "    <LI>" to 35.
TEST_P(SimpleLists, EnterAtTheEndOfTheItemContinuesTheList)
{
    setText(QStringLiteral("  ab"));
    caretAt(4);
    run();
    QTest::keyClicks(&edit, QStringLiteral("one"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(text(),
              QStringLiteral("  ab\r\n  <%1>\r\n    <LI>one\r\n    <LI>\r\n  </%1>").arg(tag()));
    EXPECT_EQ(selStart(), 35);
}

// Offset 7 is the empty second line. No further break is added there, and the indentation comes
// from the line above: 7 + 8 + 2 + 10 = 27.
TEST_P(SimpleLists, OnAnEmptyLineBelowAnIndentedLineTheLineIsFilledFirst)
{
    setText(QStringLiteral("    x\r\n"));
    caretAt(7);
    run();
    EXPECT_EQ(text(), QStringLiteral("    x\r\n    <%1>\r\n      <LI>\r\n    </%1>").arg(tag()));
    EXPECT_EQ(selStart(), 27);
}

// With no line to copy blanks from, just the inner step of two remains: 4 + 2 + 6 = 12.
TEST_P(SimpleLists, InAnEmptyDocumentTheListStartsAtColumnOne)
{
    setText(QString());
    run();
    EXPECT_EQ(text(), QStringLiteral("<%1>\r\n  <LI>\r\n</%1>").arg(tag()));
    EXPECT_EQ(selStart(), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SimpleLists,
                         testing::Values(ListCase{&ListCommands::Numerowanie, "OL"},
                                         ListCase{&ListCommands::Wypunktowanie, "UL"}),
                         PrintedName());

// The text in front keeps its trailing blank and the block gets a new line, while the rest of the
// line follows </PRE> directly. The selection stays on "cd", moved from 3 to 3 + 2 + 5 = 10.
TEST_F(ListCommandsTest, PreOnASelectionInTheMiddleOfALine)
{
    setText(QStringLiteral("ab cd ef"));
    select(3, 2);
    ListCommands::Tekstsformatowany(edit.road());
    EXPECT_EQ(text(), QStringLiteral("ab \r\n<PRE>cd</PRE> ef"));
    EXPECT_EQ(selStart(), 10);
    EXPECT_EQ(selLength(), 2);
}

// Blanks count inside PRE, so the two in front of the selection move into the element and no line
// break is added. The tag goes in at 3, which puts "cd" at 3 + 5 + 2 = 10.
TEST_F(ListCommandsTest, PreOnASelectionAfterLeadingBlanksStartsAtTheLineStart)
{
    setText(QStringLiteral("x\r\n  cd"));
    select(5, 2);
    ListCommands::Tekstsformatowany(edit.road());
    EXPECT_EQ(text(), QStringLiteral("x\r\n<PRE>  cd</PRE>"));
    EXPECT_EQ(selStart(), 10);
    EXPECT_EQ(selLength(), 2);
    EXPECT_EQ(EditorText::selectedText(edit), QStringLiteral("cd"));
}

// The selected length of 4 is "b", CR, LF and "c"; it survives unchanged, now starting at 1 + 2 +
// 5 = 8.
TEST_F(ListCommandsTest, PreOnASelectionOverALineBreak)
{
    setText(QStringLiteral("ab\r\ncd"));
    select(1, 4);
    ListCommands::Tekstsformatowany(edit.road());
    EXPECT_EQ(text(), QStringLiteral("a\r\n<PRE>b\r\nc</PRE>d"));
    EXPECT_EQ(selStart(), 8);
    EXPECT_EQ(selLength(), 4);
}

// The empty line is used as it is, and the caret lands between the tags at 4 + 5 = 9.
TEST_F(ListCommandsTest, PreWithoutSelectionOnAnEmptyLine)
{
    setText(QStringLiteral("ab\r\n"));
    caretAt(4);
    ListCommands::Tekstsformatowany(edit.road());
    EXPECT_EQ(text(), QStringLiteral("ab\r\n<PRE></PRE>"));
    EXPECT_EQ(selStart(), 9);
    EXPECT_EQ(selLength(), 0);
}

// Unlike the lists, PRE does not copy the two blanks of the line: 4 + 2 + 5 = 11.
TEST_F(ListCommandsTest, PreWithoutSelectionAfterTextBreaksTheLineUnindented)
{
    setText(QStringLiteral("  ab"));
    caretAt(4);
    ListCommands::Tekstsformatowany(edit.road());
    EXPECT_EQ(text(), QStringLiteral("  ab\r\n<PRE></PRE>"));
    EXPECT_EQ(selStart(), 11);
}

// Further definition lines get six blanks, two of indentation plus the width of <DD>, so they
// align with the first. An empty line separates the items but does not follow the last one.
TEST_F(ListCommandsTest, DefinitionListWithTwoItemsAndAMultiLineDefinition)
{
    setText(QString());
    definitionList({{QStringLiteral("Term"), QStringLiteral("first\r\nsecond")},
                    {QStringLiteral("Other"), QStringLiteral("one")}});
    const QString expected = QStringLiteral("<DL>\r\n"
                                            "  <DT>Term\r\n"
                                            "  <DD>first\r\n"
                                            "      second\r\n"
                                            "\r\n"
                                            "  <DT>Other\r\n"
                                            "  <DD>one\r\n"
                                            "</DL>");
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(selStart(), expected.size());
}

// The two blanks of the line are added to each level, so the continuation line has 2 + 6 = 8.
TEST_F(ListCommandsTest, DefinitionListTakesTheIndentationOfItsLine)
{
    setText(QStringLiteral("  x"));
    caretAt(3);
    definitionList({{QStringLiteral("T"), QStringLiteral("a\r\nb")}});
    EXPECT_EQ(text(), QStringLiteral("  x\r\n"
                                     "  <DL>\r\n"
                                     "    <DT>T\r\n"
                                     "    <DD>a\r\n"
                                     "        b\r\n"
                                     "  </DL>"));
}

// The empty last piece is indented like any continuation line, which leaves six blanks in front of
// the break.
TEST_F(ListCommandsTest, DefinitionEndingWithALineBreakLeavesALineOfSpaces)
{
    setText(QString());
    definitionList({{QStringLiteral("T"), QStringLiteral("d\r\n")}});
    EXPECT_EQ(text(), QStringLiteral("<DL>\r\n  <DT>T\r\n  <DD>d\r\n      \r\n</DL>"));
}

// Confirming without items still writes the DL pair, with the caret behind it.
TEST_F(ListCommandsTest, DefinitionListWithoutItems)
{
    setText(QStringLiteral("    a"));
    caretAt(5);
    definitionList({});
    EXPECT_EQ(text(), QStringLiteral("    a\r\n    <DL>\r\n    </DL>"));
    EXPECT_EQ(selStart(), text().size());
}
