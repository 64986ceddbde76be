// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PromptCommands.h"

#include "pickers/FileChooser.h"
#include "pickers/GetString.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Command = void (*)(InsertionRoad &, TGetStringForm &);

// Runs the prompt commands against one prompt form and keeps the caption it showed. A known
// clipboard text lets tests check that a command leaves the clipboard as it was.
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

    // Runs a command whose prompt is answered with typed text and OK; the
    // caption the prompt showed is kept for checks.
    void run(Command command, const QString &typed)
    {
        // A null string and an empty one mean different things here: QString() confirms whatever
        // the prompt proposes, while QStringLiteral("") empties the field before OK.
        ModalAnswer answer([&](QWidget *m) {
            caption = m->windowTitle();
            QLineEdit *field = Modal::child<QLineEdit>(m, "Edit1");
            if (!typed.isNull()) {
                // Selecting the proposed text makes the first typed character replace it.
                field->selectAll();
                QTest::keyClicks(field, typed);
                // An empty string sends no key at all, so the field has to be cleared directly.
                if (typed.isEmpty())
                    field->clear();
            }
            Modal::clickOk(m);
        });
        command(edit.road(), prompt);
    }

    // Shared by all commands run in one test, so settings such as the file filter carry over
    // unless a command sets them again.
    TGetStringForm prompt;
    QString caption;
};

// The expected tag for the answer "a.gif", 17 characters long.
const QString Image = QStringLiteral("<IMG src=\"a.gif\">");

} // namespace

// The caret moves behind the tag, to 2 + 17 = 19.
TEST_F(PromptCommandsTest, ImageGoesAtTheCaret)
{
    load(QStringLiteral("abcd"), 2);
    run(&PromptCommands::Rysunek, QStringLiteral("a.gif"));
    EXPECT_EQ(caption, PromptCaptions::ImageAddress);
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

TEST_F(PromptCommandsTest, ImageTakesAChosenFileAsItsFullPath)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.gif"));
    // Creates an empty file so that the chooser is handed a path that exists.
    QFile(file).open(QIODevice::WriteOnly);
    load(QString(), 0);
    // Answered here and not through run(), which can only type: the chooser opens from the
    // prompt's button and is answered while the prompt itself is still open.
    ModalAnswer answer([&](QWidget *m) {
        Modal::clickAnswered(m, "SpeedButton1", [&](QWidget *c) { Modal::selectFile(c, file); });
        Modal::clickOk(m);
    });
    PromptCommands::Rysunek(edit.road(), prompt);
    EXPECT_EQ(text(), QStringLiteral("<IMG src=\"") + file + QStringLiteral("\">"));
}

// The caret goes behind </A> with nothing selected: 1 + 17 + 3 + 4 = 25.
TEST_F(PromptCommandsTest, LinkWrapsTheSelection)
{
    load(QStringLiteral("xabcy"), 0);
    select(1, 3);
    run(&PromptCommands::Odsyacz, QStringLiteral("x.html"));
    EXPECT_EQ(caption, PromptCaptions::LinkAddress);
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

// The null answer confirms the proposed language. The caret lands on the indented line between the
// tags: 7 + 2 = 9 for the first line, 34 for the opening line, 2 for its break and 6 blanks,
// together 51.
TEST_F(PromptCommandsTest, ScriptAfterTextOpensAnIndentedBlock)
{
    load(QStringLiteral("    foo"), 7);
    run(&PromptCommands::Skrypt, QString());
    EXPECT_EQ(caption, PromptCaptions::ScriptLanguage);
    const QString opening = QStringLiteral("    <SCRIPT Language=\"JavaScript\">");
    EXPECT_EQ(text(), QStringLiteral("    foo\r\n") + opening
                          + QStringLiteral("\r\n      \r\n    </SCRIPT>"));
    EXPECT_EQ(selStart(), 9 + opening.size() + 2 + 6);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

// "bar" follows the closing tag directly, without a break. The caret is at 51 again, on the third
// line, whose index is 2.
TEST_F(PromptCommandsTest, ScriptInsideALineTakesTheRestAfterTheBlock)
{
    load(QStringLiteral("    foobar"), 7);
    run(&PromptCommands::Skrypt, QString());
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

TEST_F(PromptCommandsTest, EachAddressCommandSetsItsFilterBeforeShowing)
{
    auto *chooser = prompt.findChild<TFileChooser *>(QStringLiteral("OpenDialog1"));
    ASSERT_TRUE(chooser);
    // Reads the filter while the prompt is open, then cancels it; the command has returned by the
    // time the captured text is handed back.
    auto filterShown = [&](Command command) {
        load(QString(), 0);
        QString shown;
        ModalAnswer answer([&](QWidget *m) {
            shown = chooser->currentFilter();
            Modal::reject(m);
        });
        command(edit.road(), prompt);
        return shown;
    };
    EXPECT_TRUE(filterShown(&PromptCommands::Odsyacz).startsWith(QStringLiteral("dokumenty")));
    EXPECT_TRUE(filterShown(&PromptCommands::Rysunek).startsWith(QStringLiteral("rysunki")));
    // The link command runs again after the image command, which shows that the filter is set on
    // each run and not just the first time.
    EXPECT_TRUE(filterShown(&PromptCommands::Odsyacz).startsWith(QStringLiteral("dokumenty")));
    // The script prompt leaves the chooser's filter alone.
    prompt.setFilterIndex(3);
    // The expected name is that of the third filter, set just above; a filter set by the script
    // command would replace it.
    EXPECT_EQ(filterShown(&PromptCommands::Skrypt), QStringLiteral("wszystkie pliki"));
}

namespace {

struct PromptCase {
    const char *name;
    Command command;
};

void PrintTo(const PromptCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adds the command as a parameter, so the cancel check runs unchanged for each prompt command.
class CancelledCommand : public PromptCommandsTest, public testing::WithParamInterface<PromptCase>
{
};

} // namespace

// The selection is "oo" and the line break behind it. An answer is typed before Cancel, so the
// test also shows that a filled field is discarded.
TEST_P(CancelledCommand, ChangesNothing)
{
    load(QStringLiteral("    foo\r\nbar"), 0);
    select(5, 4);
    ModalAnswer answer([](QWidget *m) {
        QTest::keyClicks(Modal::child<QLineEdit>(m, "Edit1"), QStringLiteral("x"));
        Modal::child<QPushButton>(m, "BitBtn2")->click();
    });
    GetParam().command(edit.road(), prompt);
    EXPECT_EQ(text(), QStringLiteral("    foo\r\nbar"));
    EXPECT_EQ(selStart(), 5);
    EXPECT_EQ(selLength(), 4);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

INSTANTIATE_TEST_SUITE_P(PromptCommands, CancelledCommand,
                         testing::Values(PromptCase{"Rysunek", &PromptCommands::Rysunek},
                                         PromptCase{"Odsyacz", &PromptCommands::Odsyacz},
                                         PromptCase{"Skrypt", &PromptCommands::Skrypt}),
                         PrintedName());
