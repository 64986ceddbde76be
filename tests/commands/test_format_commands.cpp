// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FormatCommands.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

// A shown editor that the font and paragraph commands write into.
class FormatCommandsTest : public EditorFixture
{
protected:
    // Runs the font command with these fields.
    void font(const QString &size, const QString &color)
    {
        FormatCommands::Czcionka(edit.road(), {size, color});
    }

    // Runs the paragraph command with that alignment.
    void paragraph(const QString &alignment)
    {
        FormatCommands::Akapit(edit.road(), {alignment});
    }
};

// One row of the table: the two dialog fields and the opening tag they should produce.
struct FontCase {
    const char *size;
    const char *color;
    const char *open;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FontCase. It
// shows the two inputs and leaves out the expected tag.
void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << "size \"" << c.size << "\", color \"" << c.color << '"';
}

// Joins the fixture's helpers with GetParam(), so that one TEST_P body serves the whole table.
class FontTags : public FormatCommandsTest, public testing::WithParamInterface<FontCase>
{
};

} // namespace

TEST_P(FontTags, EmptyPairWithTheCaretBetweenTheTags)
{
    const FontCase c = GetParam();
    const QString open = QString::fromLatin1(c.open);
    setText(QStringLiteral("ab"));
    caretAt(2);
    font(QString::fromLatin1(c.size), QString::fromLatin1(c.color));
    EXPECT_EQ(text(), QStringLiteral("ab") + open + QStringLiteral("</FONT>"));
    // The caret lands just behind the opening tag: for <FONT size="7">, 15 characters long, that
    // is 2 + 15 = 17.
    EXPECT_EQ(selStart(), 2 + open.size());
    EXPECT_EQ(selLength(), 0);
}

// Covers both fields, colour alone and size alone: an empty field drops its whole attribute
// instead of leaving an empty one.
INSTANTIATE_TEST_SUITE_P(
    Attributes, FontTags,
    testing::Values(FontCase{"4", "red", "<FONT size=\"4\" color=\"red\">"},
                    FontCase{"", "#0AA0FF", "<FONT color=\"#0AA0FF\">"},
                    FontCase{"7", "", "<FONT size=\"7\">"},
                    // Typed colours go in unchecked, blanks and quotes too.
                    FontCase{"", " a\"b ", "<FONT color=\" a\"b \">"}), PrintedName());

TEST_F(FormatCommandsTest, FontWithBothFieldsEmptyInsertsNothing)
{
    setText(QStringLiteral("ab"));
    // With "a" selected, an unwanted tag pair would show up around it, and the selection itself
    // must survive as well.
    select(0, 1);
    font(QString(), QString());
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(selLength(), 1);
}

TEST_F(FormatCommandsTest, FontWrapsTheSelectionWithoutALineBreak)
{
    // The line break counts as two characters: "b" is at 3, \r at 4, \n at 5 and "c" at 6. Unlike
    // a heading, the font tag stays inline, so neither a break nor the indent is added.
    setText(QStringLiteral("  ab\r\ncd"));
    select(3, 4); // "b", the line break, "c"
    font(QStringLiteral("2"), QStringLiteral("navy"));
    const QString open = QStringLiteral("<FONT size=\"2\" color=\"navy\">");
    EXPECT_EQ(text(), QStringLiteral("  a") + open + QStringLiteral("b\r\nc</FONT>d"));
    // The opening tag has 28 characters, so the same four characters are selected again from 31
    // on.
    EXPECT_EQ(selStart(), 3 + open.size());
    EXPECT_EQ(selLength(), 4);
    EXPECT_EQ(EditorText::selectedText(edit), QStringLiteral("b\r\nc"));
}

TEST_F(FormatCommandsTest, FontKeepsTheClipboardText)
{
    // The clipboard is shared by the whole process, so a known text is put there first and
    // compared after the wrap.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    setText(QStringLiteral("word"));
    select(0, 4);
    font(QStringLiteral("1"), QString());
    EXPECT_EQ(text(), QStringLiteral("<FONT size=\"1\">word</FONT>"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(FormatCommandsTest, HeadingAfterTextOfAnIndentedLineStartsANewIndentedLine)
{
    setText(QStringLiteral("  ab"));
    caretAt(4);
    FormatCommands::heading(edit.road(), QStringLiteral("H3"));
    EXPECT_EQ(text(), QStringLiteral("  ab\r\n  <H3></H3>"));
    // Four characters of text, two for the line break, two of copied indent and four for <H3> make
    // 12.
    EXPECT_EQ(selStart(), 12);
    EXPECT_EQ(selLength(), 0);
}

TEST_F(FormatCommandsTest, HeadingOfEveryLevelUsesItsOwnTagName)
{
    for (int level = 1; level <= 6; ++level) {
        const QString n = QStringLiteral("H") + QString::number(level);
        // Emptying the editor puts each level on the same footing; otherwise the next heading
        // would follow the previous one.
        setText(QString());
        FormatCommands::heading(edit.road(), n);
        EXPECT_EQ(text(), QStringLiteral("<%1></%1>").arg(n));
        // Each opening tag is four characters long, and the empty document adds neither break nor
        // indent in front of it.
        EXPECT_EQ(selStart(), 4);
    }
}

TEST_F(FormatCommandsTest, HeadingOnAnEmptyLineBelowAnIndentedLineFillsTheLine)
{
    setText(QStringLiteral("    x\r\n"));
    // Position 7 is the start of the empty last line. It needs no new break, only the four blanks
    // of the line above, so the caret ends at 7 + 4 + 4 = 15.
    caretAt(7);
    FormatCommands::heading(edit.road(), QStringLiteral("H2"));
    EXPECT_EQ(text(), QStringLiteral("    x\r\n    <H2></H2>"));
    EXPECT_EQ(selStart(), 15);
}

TEST_F(FormatCommandsTest, HeadingSelectionAfterTextMovesToANewLineAndIsSelectedAgain)
{
    setText(QStringLiteral("  ab cd"));
    select(5, 2);
    FormatCommands::heading(edit.road(), QStringLiteral("H1"));
    // The blank between "ab" and "cd" stays at the end of the old line. The selection then starts
    // at 5 + 2 + 2 + 4 = 13: old text, break, indent, tag.
    EXPECT_EQ(text(), QStringLiteral("  ab \r\n  <H1>cd</H1>"));
    EXPECT_EQ(selStart(), 13);
    EXPECT_EQ(selLength(), 2);
    EXPECT_EQ(EditorText::selectedText(edit), QStringLiteral("cd"));
}

TEST_F(FormatCommandsTest, HeadingSelectionAtLineStartIsPaddedToTheLineAbove)
{
    setText(QStringLiteral("    x\r\nab"));
    // The selection already begins its line, so only the padding goes in front of it: 7 + 4 + 4 =
    // 15.
    select(7, 2);
    FormatCommands::heading(edit.road(), QStringLiteral("H4"));
    EXPECT_EQ(text(), QStringLiteral("    x\r\n    <H4>ab</H4>"));
    EXPECT_EQ(selStart(), 15);
    EXPECT_EQ(selLength(), 2);
}

TEST_F(FormatCommandsTest, ParagraphCenterOnAnEmptyLineBelowAnIndentedLine)
{
    setText(QStringLiteral("    <P>x\r\n"));
    caretAt(10);
    paragraph(QStringLiteral("center"));
    EXPECT_EQ(text(), QStringLiteral("    <P>x\r\n    <P align=\"center\"></P>"));
    // Measured from the end: </P> has four characters, so the caret stands right before it.
    EXPECT_EQ(selStart(), text().size() - 4);
    EXPECT_EQ(selLength(), 0);
}

TEST_F(FormatCommandsTest, ParagraphPadsFromTheTextBeforeTheCaret)
{
    // Two blanks after the caret do not count against the six spaces needed.
    setText(QStringLiteral("      x\r\n  "));
    // Position 9 is the line start, with nothing before it, so all six blanks are inserted: 9 + 6
    // + 3 = 18. The two old blanks end up behind the closing tag.
    caretAt(9);
    paragraph(QString());
    EXPECT_EQ(text(), QStringLiteral("      x\r\n      <P></P>  "));
    EXPECT_EQ(selStart(), 18);
}

TEST_F(FormatCommandsTest, ParagraphWithTheEmptyItemHasNoAttribute)
{
    setText(QStringLiteral("ab"));
    caretAt(2);
    paragraph(QString());
    EXPECT_EQ(text(), QStringLiteral("ab\r\n<P></P>"));
    // A paragraph is a block like a heading, so it leaves the line of "ab": 2 + 2 + 3 = 7.
    EXPECT_EQ(selStart(), 7);
}

TEST_F(FormatCommandsTest, ParagraphWrapsTheSelection)
{
    setText(QStringLiteral("ab"));
    select(0, 2);
    paragraph(QStringLiteral("right"));
    EXPECT_EQ(text(), QStringLiteral("<P align=\"right\">ab</P>"));
    // No break is needed at the start of the document, so the selection begins right after the 17
    // characters of the opening tag.
    EXPECT_EQ(selStart(), 17);
    EXPECT_EQ(selLength(), 2);
}

TEST_F(FormatCommandsTest, ParagraphSelectionAfterTextMovesToANewLine)
{
    setText(QStringLiteral(" a bc"));
    select(3, 2);
    paragraph(QString());
    EXPECT_EQ(text(), QStringLiteral(" a \r\n <P>bc</P>"));
    // Three characters stay on the old line, then come the break, one blank of indent and <P>: 3 +
    // 2 + 1 + 3 = 9.
    EXPECT_EQ(selStart(), 9);
    EXPECT_EQ(selLength(), 2);
}
