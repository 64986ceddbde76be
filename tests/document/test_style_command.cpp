// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleBlock.h"
#include "document/StyleCommand.h"

#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Runs the style command on loaded HTML pages and checks the resulting text, and in places the
// caret and the undo history. Reading a page fills the dialog with rows of a selector and its
// declarations; accepting the dialog replaces the old block, if there is one, with a block
// composed from the rows. A block that rows cannot hold leads to a message box and an untouched
// page. The last test skips the dialog and calls the reading and the writing directly.
const QString CrLf = QStringLiteral("\r\n");

// Puts a break between the lines and none after the last one, so callers that join two pieces add
// CrLf themselves.
QString lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *line : list)
        out << QString::fromUtf8(line);
    return out.join(CrLf);
}

// The page skeleton after the title command.
const QString Skeleton = lines({"<HTML>", "  <HEAD>", "    <Title>Strona</Title>", "", "  </HEAD>",
                                "", "  <BODY>", "", "  </BODY>", "</HTML>"});

// The block the writer writes for rows P and H1.
const QString TwoRuleBlock = lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                    "      P          {color:red; }",
                                    "      H1         {font-size:12pt; }", "    -->",
                                    "    </STYLE>"});

QString page(const QString &head)
{
    return lines({"<HTML>", "  <HEAD>"}) + CrLf + head + CrLf
           + lines({"  </HEAD>", "  <BODY>", "  </BODY>", "</HTML>"});
}

class StyleCommandTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A known clipboard text lets a test show that the command writes its block without going
        // through the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    // Reads the block as the command does, then writes these rows in its
    // place (the rows read, when none are given). The rows read are kept,
    // "selector | declarations" each, as the dialog would show them.
    void runOk(const std::optional<QList<StyleRow>> &rows = std::nullopt)
    {
        const StyleBlock::Reading reading = StyleCommand::read(edit.road());
        opened.clear();
        for (const StyleRow &row : reading.rows)
            opened << row.selector + QStringLiteral(" | ") + row.declarations;
        StyleCommand::EdytorStylw(edit.road(), {rows ? *rows : reading.rows}, reading);
    }

    // Runs the command on a block it must leave alone: found ByHand, and
    // even rows handed over write nothing.
    void runByHand()
    {
        const QString before = text();
        const StyleBlock::Reading reading = StyleCommand::read(edit.road());
        EXPECT_EQ(reading.found, StyleBlock::Found::ByHand);
        StyleCommand::EdytorStylw(edit.road(), {{{QStringLiteral("B"), QStringLiteral("x:1; ")}}},
                                  reading);
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(edit.document()->isUndoAvailable());
    }

    QStringList opened;
};

} // namespace

TEST_F(StyleCommandTest, TwoRowsGoBetweenTheTitleLineAndTheHeadEnd)
{
    load(Skeleton, 0);
    runOk(QList<StyleRow>{{QStringLiteral("P"), QStringLiteral("color:red; ")},
                          {QStringLiteral("H1"), QStringLiteral("font-size:12pt; ")}});
    EXPECT_TRUE(opened.isEmpty());
    const QString expected = lines({"<HTML>", "  <HEAD>", "    <Title>Strona</Title>", ""}) + CrLf
                             + TwoRuleBlock + CrLf
                             + lines({"  </HEAD>", "", "  <BODY>", "", "  </BODY>", "</HTML>"});
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(selStart(), expected.indexOf(QStringLiteral("</STYLE>")) + 8);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    // One step undoes the command.
    edit.undo();
    EXPECT_EQ(text(), Skeleton);
}

TEST_F(StyleCommandTest, WrittenBlockReadsBackAndIsWrittenTheSame)
{
    const QString written = page(TwoRuleBlock);
    load(written, 0);
    runOk();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("P | color:red; "),
                                   QStringLiteral("H1 | font-size:12pt; ")}));
    EXPECT_EQ(text(), written);
}

TEST_F(StyleCommandTest, LowerCaseBlockIsReadAndMovedToTheEndOfTheHead)
{
    load(page(lines({"<style type=\"text/css\">", "<!--", "p {color: red}", "-->", "</style>",
                     "<title>x</title>"})),
         0);
    runOk();
    // The selector keeps its lower case. The declarations end in a space that the loaded rule did
    // not have, and the rewritten rule below shows it before the closing brace.
    EXPECT_EQ(opened, QStringList{QStringLiteral("p | color: red ")});
    EXPECT_EQ(text(), page(lines({"<title>x</title>", "    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      p          {color: red }", "    -->", "    </STYLE>"})));
}

TEST_F(StyleCommandTest, OnlyTheFirstBlockIsReadAndReplaced)
{
    const QString second = lines({"<STYLE>", "<!--", "B {x:1; }", "-->", "</STYLE>"});
    // page ends without a break, so CrLf puts the second block on the line after the closing HTML
    // tag, where it has to survive unchanged.
    load(page(lines({"<STYLE>", "<!--", "P {y:2; }", "-->", "</STYLE>"})) + CrLf + second, 0);
    runOk();
    EXPECT_EQ(opened, QStringList{QStringLiteral("P | y:2; ")});
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      P          {y:2; }", "    -->", "    </STYLE>"}))
                          + CrLf + second);
}

// What a Cancel in the dialog leaves: the reading alone, nothing written.
TEST_F(StyleCommandTest, ReadingAloneLeavesTheTextAndTheCaretOnTheClosingLine)
{
    const QString written = page(TwoRuleBlock);
    load(written, 0);
    StyleCommand::read(edit.road());
    EXPECT_EQ(text(), written);
    EXPECT_EQ(selStart(), written.indexOf(QStringLiteral("    -->")));
}

TEST_F(StyleCommandTest, EmptyListWritesTheFrameOfTheBlock)
{
    load(page(TwoRuleBlock), 0);
    runOk(QList<StyleRow>{});
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--", "    -->",
                                  "    </STYLE>"})));
}

TEST_F(StyleCommandTest, RuleRightAfterTheStyleLineIsKept)
{
    load(page(lines({"<STYLE>", "P {color:red}", "</STYLE>"})), 0);
    runOk();
    EXPECT_EQ(opened, QStringList{QStringLiteral("P | color:red ")});
    EXPECT_EQ(text(), page(lines({"    <STYLE TYPE=\"text/css\">", "    <!--",
                                  "      P          {color:red }", "    -->", "    </STYLE>"})));
}

TEST_F(StyleCommandTest, BlocksItCannotCarryWholeAreLeftForEditingByHand)
{
    // In order: a CSS comment, an at-rule, a selector group, a brace with no space before it and a
    // brace that is not closed. Writing the block anew from rows would lose or alter such text, so
    // the command has to stop before the dialog opens.
    const char *rules[] = {"P {a:1; } /* note */", "@import url(a.css);", "H1, H2 {a:1; }",
                           "P{color:red}", "P {color:red"};
    for (const char *rule : rules) {
        load(page(lines({"<STYLE>", "<!--", rule, "-->", "</STYLE>"})), 0);
        runByHand();
    }
    // No closing tag: nothing is removed either.
    load(page(lines({"<STYLE>", "<!--", "P {a:1; }", "-->"})), 0);
    runByHand();
}

TEST_F(StyleCommandTest, HeadEndAfterTextIsNotCutInto)
{
    load(lines({"<HTML><HEAD>", "<TITLE>x</TITLE>", "</HEAD>", "</HTML>"}), 0);
    runOk(QList<StyleRow>{{QStringLiteral("B"), QStringLiteral("color:red; ")}});
    EXPECT_EQ(text(), lines({"<HTML><HEAD>", "<TITLE>x</TITLE>", "    <STYLE TYPE=\"text/css\">",
                             "    <!--", "      B          {color:red; }", "    -->",
                             "    </STYLE>", "</HEAD>", "</HTML>"}));
    // On the line of other text it goes directly before the tag.
    load(QStringLiteral("<HEAD><TITLE>x</TITLE></HEAD>"), 0);
    runOk();
    EXPECT_EQ(text(), QStringLiteral("<HEAD><TITLE>x</TITLE>\r\n    <STYLE TYPE=\"text/css\">\r\n"
                                     "    <!--\r\n    -->\r\n    </STYLE></HEAD>"));
}

TEST_F(StyleCommandTest, WithoutHeadEndTheBlockTakesTheOldOnesPlace)
{
    // With no closing head tag to aim for, the new block goes where the old lines stood. Their
    // indentation and breaks are removed with them, so no blank line is left behind.
    load(lines({"<HEAD>", "  <STYLE>", "  </STYLE>", "<BODY>"}), 0);
    runOk();
    EXPECT_EQ(text(), lines({"<HEAD>", "    <STYLE TYPE=\"text/css\">", "    <!--", "    -->",
                             "    </STYLE>", "<BODY>"}));
}

// Writing trusts where the reading found the block only while the document
// is as it was read: a change in between is looked at afresh.
TEST_F(StyleCommandTest, BlockIsWrittenWhereItStandsAfterTheReading)
{
    struct Case {
        const char *name;
        QString before;
        QString inserted; // at the start of the third line, after the reading
    };
    const QString block = lines({"<STYLE>", "<!--", "B {x:1; }", "-->", "</STYLE>"});
    const Case cases[] = {
        {"unchanged", page(block), QString()},
        {"text above the block", page(block), QStringLiteral("<META name=\"a\">") + CrLf},
        {"block added", page(QStringLiteral("<title>x</title>")), block + CrLf},
        {"block cut short", page(block), QStringLiteral("</STYLE>") + CrLf},
    };
    const QList<StyleRow> rows = {{QStringLiteral("P"), QStringLiteral("color:red; ")}};
    for (const Case &c : cases) {
        load(c.before, 0);
        const StyleBlock::Reading reading = StyleBlock::ReadStyleBlock(edit.road());
        QTextCursor at(edit.document()->findBlockByNumber(2));
        at.insertText(c.inserted);
        const QString changed = text();
        StyleBlock::WriteStyleBlock(edit.road(), rows, &reading);
        const QString written = text();
        load(changed, 0);
        StyleBlock::WriteStyleBlock(edit.road(), rows);
        EXPECT_EQ(written, text()) << c.name;
    }
}
