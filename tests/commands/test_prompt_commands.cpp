// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PromptCommands.h"


#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

using Command = void (*)(InsertionRoad &, const QString &);

class PromptCommandsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as an override replaces its SetUp instead of adding to
        // it.
        EditorFixture::SetUp();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    // Runs a command with the prompt's answer.
    void run(Command command, const QString &answer) { command(edit.road(), answer); }
};

// The expected tag for the answer "a.gif", 17 characters long.
const QString Image = QStringLiteral("<IMG src=\"a.gif\">");

} // namespace

TEST_F(PromptCommandsTest, ImageGoesAtTheCaret)
{
    load(QStringLiteral("abcd"), 2);
    run(&PromptCommands::Rysunek, QStringLiteral("a.gif"));
    EXPECT_EQ(text(), QStringLiteral("ab") + Image + QStringLiteral("cd"));
    EXPECT_EQ(selStart(), 2 + Image.size());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

// The selected text is neither replaced nor wrapped: the tag goes in at the selection's start, and
// the selection collapses to a caret behind it.
TEST_F(PromptCommandsTest, ImageGoesInFrontOfTheSelection)
{
    load(QStringLiteral("abc"), 0);
    select(0, 3);
    run(&PromptCommands::Rysunek, QStringLiteral("a.gif"));
    EXPECT_EQ(text(), Image + QStringLiteral("abc"));
    EXPECT_EQ(selStart(), Image.size());
    EXPECT_EQ(selLength(), 0);
}

TEST_F(PromptCommandsTest, LinkWrapsTheSelection)
{
    load(QStringLiteral("xabcy"), 0);
    select(1, 3);
    run(&PromptCommands::Odsyacz, QStringLiteral("x.html"));
    const QString linked = QStringLiteral("<A href=\"x.html\">abc</A>");
    EXPECT_EQ(text(), QStringLiteral("x") + linked + QStringLiteral("y"));
    EXPECT_EQ(selStart(), 1 + linked.size());
    EXPECT_EQ(selLength(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

// The breaks inside the selection stay as they are: 1 + 17 + 8 + 4 = 30.
TEST_F(PromptCommandsTest, LinkWrapsASelectionAcrossLines)
{
    load(QStringLiteral("ab\r\ncd\r\nef"), 0);
    select(1, 8); // "b", CR LF, "cd", CR LF, "e": each break counts two
    run(&PromptCommands::Odsyacz, QStringLiteral("x.html"));
    EXPECT_EQ(text(), QStringLiteral("a<A href=\"x.html\">b\r\ncd\r\ne</A>f"));
    EXPECT_EQ(selStart(), 30);
}

TEST_F(PromptCommandsTest, LinkWrapsWholeLines)
{
    load(QStringLiteral("ab\r\ncd"), 0);
    select(0, 6);
    run(&PromptCommands::Odsyacz, QStringLiteral("x.html"));
    EXPECT_EQ(text(), QStringLiteral("<A href=\"x.html\">ab\r\ncd</A>"));
    EXPECT_EQ(selStart(), 27);
}

// With nothing to wrap, the caret stops between the tags, at 1 + 17 = 18, ready for the link's
// text.
TEST_F(PromptCommandsTest, LinkWithoutSelectionPutsTheCaretInside)
{
    load(QStringLiteral("ab"), 1);
    run(&PromptCommands::Odsyacz, QStringLiteral("x.html"));
    const QString open = QStringLiteral("<A href=\"x.html\">");
    EXPECT_EQ(text(), QStringLiteral("a") + open + QStringLiteral("</A>b"));
    EXPECT_EQ(selStart(), 1 + open.size());
}

// An empty answer confirmed with OK is not a cancel: the tag is still written, and the caret
// stands behind its 11 characters.
TEST_F(PromptCommandsTest, EmptyAnswerGivesAnEmptyAttribute)
{
    load(QString(), 0);
    run(&PromptCommands::Odsyacz, QStringLiteral(""));
    EXPECT_EQ(text(), QStringLiteral("<A href=\"\"></A>"));
    EXPECT_EQ(selStart(), 11);
}

// Outer blanks are not trimmed, and the ampersand and the quote are not escaped.
TEST_F(PromptCommandsTest, AnswerIsWrittenAsTyped)
{
    load(QString(), 0);
    run(&PromptCommands::Rysunek, QStringLiteral(" a b&\"c "));
    EXPECT_EQ(text(), QStringLiteral("<IMG src=\" a b&\"c \">"));
}

TEST_F(PromptCommandsTest, ScriptAfterTextOpensAnIndentedBlock)
{
    load(QStringLiteral("    foo"), 7);
    run(&PromptCommands::Skrypt, QStringLiteral("JavaScript"));
    const QString opening = QStringLiteral("    <SCRIPT Language=\"JavaScript\">");
    EXPECT_EQ(text(), QStringLiteral("    foo\r\n") + opening
                          + QStringLiteral("\r\n      \r\n    </SCRIPT>"));
    EXPECT_EQ(selStart(), 9 + opening.size() + 2 + 6);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

TEST_F(PromptCommandsTest, ScriptInsideALineTakesTheRestAfterTheBlock)
{
    load(QStringLiteral("    foobar"), 7);
    run(&PromptCommands::Skrypt, QStringLiteral("JavaScript"));
    EXPECT_EQ(text(), QStringLiteral("    foo\r\n    <SCRIPT Language=\"JavaScript\">\r\n      \r\n"
                                     "    </SCRIPT>bar"));
    EXPECT_EQ(EditorText::lineText(edit, 2), QStringLiteral("      "));
    EXPECT_EQ(selStart(), 9 + 34 + 2 + 6);
}

// Without indentation to copy, the inner line has two blanks: 28 + 2 + 2 = 32.
TEST_F(PromptCommandsTest, ScriptInAnEmptyDocumentUsesTheTypedLanguage)
{
    load(QString(), 0);
    run(&PromptCommands::Skrypt, QStringLiteral("VBScript"));
    EXPECT_EQ(text(), QStringLiteral("<SCRIPT Language=\"VBScript\">\r\n  \r\n</SCRIPT>"));
    EXPECT_EQ(selStart(), 28 + 2 + 2);
}
