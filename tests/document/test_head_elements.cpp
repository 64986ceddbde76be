// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DocumentFixture.h"

#include "document/HeadElements.h"
#include "text/CodePage.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Command = void (*)(InsertionRoad &, const QString &);

// Checks the commands that write a line into the head of the page: title, version, base address
// and character set. Commands that ask for a value go through run, which answers the prompt and
// records how it looked, so that a test can check the prompt after the command has returned. The
// tests then compare the whole text and the caret, since a new line must go directly below the
// head tag wherever the caret stood. The title command also takes out the title already there, and
// most of the table cases are about what that removal may touch.
const QString Skeleton = QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n  <BODY>\r\n\r\n  </BODY>\r\n</HTML>");
// Holds no line break, so the expected caret positions add 2 for the CR LF written after it.
const QString Meta = QStringLiteral("    <meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">");

class HeadElementsTest : public DocumentFixture
{
protected:
    // Runs a command with the prompt's answer.
    void run(Command command, const QString &answer) { command(edit.road(), answer); }
    void title(const QString &answer) { run(&HeadElements::Tytustrony, answer); }
};

struct LineCase {
    const char *what;
    Command command;
    const char *lineFor; // the line written for the answer "a"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.what;
}

class PromptedLines : public HeadElementsTest, public testing::WithParamInterface<LineCase>
{
};

// Both texts are whole documents in UTF-8, so a case also shows what must stay untouched around
// the title.
struct TitleCase {
    const char *what;
    const char *before;
    const char *after; // with the answer "b"
};

void PrintTo(const TitleCase &c, std::ostream *os)
{
    *os << c.what;
}

class TitleRemoval : public HeadElementsTest, public testing::WithParamInterface<TitleCase>
{
};

} // namespace

// Each line goes first inside the head, the newer above the older.
TEST_P(PromptedLines, WriteTheirLineNewestFirst)
{
    const LineCase c = GetParam();
    load(Skeleton);
    run(c.command, QStringLiteral("a"));
    const QString first = QString::fromUtf8(c.lineFor);
    EXPECT_EQ(selStart(), 18 + first.size() + 2);
    run(c.command, QStringLiteral("b"));
    QString second = first;
    second.replace(QStringLiteral("\"a\""), QStringLiteral("\"b\""));
    EXPECT_EQ(text(), lines({"<HTML>", "  <HEAD>", second, first, "", "  </HEAD>", "", "  <BODY>", "",
                             "  </BODY>", "</HTML>"}));
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

INSTANTIATE_TEST_SUITE_P(
    Head, PromptedLines,
    testing::Values(
        LineCase{"version", &HeadElements::Wersjastrony,
                 "    <nextid n=\"a\">"},
        LineCase{"base", &HeadElements::Podstawaadresowania,
                 "    <BASE href=\"a\">"}), PrintedName());

// A repeated call adds a second line instead of replacing the first, unlike the title. The caret
// ends below the upper, newer line, not below both.
TEST_F(HeadElementsTest, CharsetLineAsksNothingAndRepeats)
{
    load(Skeleton, 3);
    HeadElements::metaISO(edit.road());
    HeadElements::metaISO(edit.road());
    EXPECT_EQ(text(), lines({"<HTML>", "  <HEAD>", Meta, Meta, "", "  </HEAD>", "", "  <BODY>", "", "  </BODY>",
                             "</HTML>"}));
    EXPECT_EQ(selStart(), 18 + Meta.size() + 2);
}

TEST_F(HeadElementsTest, CharsetLineIsWrittenIntoAUtf8PageWhenAsked)
{
    // The line names iso-8859-2, but writing it must not switch the editor's code page. The bytes
    // C4 85 are the UTF-8 form of the last letter, which has to survive as well.
    const CodePage utf8(CodePage::Set::Utf8);
    edit.loadText(utf8.decode("<HEAD>\r\n</HEAD>\xC4\x85"), utf8);
    EditorText::setCaret(edit, 6);
    HeadElements::metaISO(edit.road());
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n") + Meta + QStringLiteral("\r\n</HEAD>ą"));
    EXPECT_EQ(edit.codePage().set(), CodePage::Set::Utf8);
}

TEST_F(HeadElementsTest, TitleOnTheSkeletonThenReplaced)
{
    load(Skeleton);
    title(QStringLiteral("Strona"));
    EXPECT_EQ(EditorText::lineText(edit, 1), QStringLiteral("  <HEAD>"));
    EXPECT_EQ(EditorText::lineText(edit, 2), QStringLiteral("    <Title>Strona</Title>"));
    EXPECT_EQ(EditorText::lineText(edit, 3), QString());
    EXPECT_EQ(EditorText::lineText(edit, 4), QStringLiteral("  </HEAD>"));
    title(QStringLiteral("Druga"));
    EXPECT_EQ(text(), lines({"<HTML>", "  <HEAD>", "    <Title>Druga</Title>", "", "  </HEAD>", "", "  <BODY>", "",
                             "  </BODY>", "</HTML>"}));
    EXPECT_EQ(selStart(), 18 + 26);
    EXPECT_EQ(clipboardText(), QStringLiteral("clip"));
}

TEST_F(HeadElementsTest, EmptyTitleAnswerIsWritten)
{
    load(Skeleton);
    // An empty but non-null string, as a null one would make run cancel the prompt.
    title(QString(""));
    EXPECT_EQ(EditorText::lineText(edit, 2), QStringLiteral("    <Title></Title>"));
}

// Removing the old title and inserting the new one must be undone together; a single undo would
// otherwise leave a page with no title. The lower-case tags are found too, although the new line
// is written as Title.
TEST_F(HeadElementsTest, TitleReplacementIsOneUndoStep)
{
    const QString before = QStringLiteral("<head>\r\n  <title>x</title>\r\n</head>");
    load(before);
    title(QStringLiteral("y"));
    EXPECT_EQ(text(), QStringLiteral("<head>\r\n    <Title>y</Title>\r\n</head>"));
    edit.undo();
    EXPECT_EQ(text(), before);
}

TEST_P(TitleRemoval, TakesTheTitleAndNothingAroundIt)
{
    load(QString::fromUtf8(GetParam().before));
    title(QStringLiteral("b"));
    EXPECT_EQ(text(), QString::fromUtf8(GetParam().after));
}

// The new title goes below the head tag and the old one is cut out. Blanks before the old title go
// only if nothing else stands before it on its line: the tab and blank vanish in the first case,
// but "<P>x " keeps its blank. The line break after it goes when it follows directly, so "<P>x "
// ends up joined to </HEAD>, while <META> after the title keeps its own break. Without a closing
// tag after the opening one, nothing is cut.
INSTANTIATE_TEST_SUITE_P(
    Head, TitleRemoval,
    testing::Values(
        TitleCase{"title line removed whole", "<HEAD>\r\n \t<TITLE>a</TITLE>\r\n</HEAD>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n</HEAD>"},
        TitleCase{"title on the head line keeps the closing head",
                  "<HEAD><TITLE>a</TITLE></HEAD>", "<HEAD>\r\n    <Title>b</Title>\r\n</HEAD>"},
        TitleCase{"text before the title stays", "<HEAD>\r\n<P>x <TITLE>a</TITLE>\r\n</HEAD>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n<P>x </HEAD>"},
        TitleCase{"text after the title stays", "<HEAD>\r\n<TITLE>a</TITLE><META>\r\n</HEAD>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n<META>\r\n</HEAD>"},
        TitleCase{"title over lines", "<HEAD>\r\n<TITLE>a\r\nc</TITLE\r\n>\r\n</HEAD>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n</HEAD>"},
        TitleCase{"no closing title: only inserted", "<HEAD>\r\n<TITLE>a\r\n</HEAD>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n<TITLE>a\r\n</HEAD>"},
        TitleCase{"closing title before the title counts not", "</TITLE><HEAD>\r\n<TITLE>a\r\n</HEAD>",
                  "</TITLE><HEAD>\r\n    <Title>b</Title>\r\n<TITLE>a\r\n</HEAD>"},
        TitleCase{"title at the very end", "<HEAD>\r\n</HEAD><TITLE>a</TITLE>",
                  "<HEAD>\r\n    <Title>b</Title>\r\n</HEAD>"}), PrintedName());

// Text on the same line as the head tag is moved to a line of its own, so two breaks are added
// here. The caret ends in front of it.
TEST_F(HeadElementsTest, TextAfterHeadTagIsNotCut)
{
    load(QStringLiteral("<HEAD><META x>\r\n</HEAD>"));
    run(&HeadElements::Podstawaadresowania, QStringLiteral("u"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n    <BASE href=\"u\">\r\n<META x>\r\n</HEAD>"));
    EXPECT_EQ(selStart(), QStringLiteral("<HEAD>\r\n    <BASE href=\"u\">\r\n").size());
}

// With no line break after the tag, the command has to supply the one before its line as well. The
// closing tag standing earlier does not matter.
TEST_F(HeadElementsTest, HeadTagEndingTheTextGetsALineOfItsOwn)
{
    load(QStringLiteral("</HEAD><head>"));
    HeadElements::metaISO(edit.road());
    EXPECT_EQ(text(), QStringLiteral("</HEAD><head>\r\n") + Meta + QStringLiteral("\r\n"));
}

// A head tag with attributes is passed over; the line goes below the first bare one, whatever its
// letter case.
TEST_F(HeadElementsTest, FirstPlainHeadTagCounts)
{
    load(QStringLiteral("<HEAD lang=\"pl\">\r\n<Head>\r\n</HEAD>"));
    run(&HeadElements::Wersjastrony, QStringLiteral("1"));
    EXPECT_EQ(text(), QStringLiteral("<HEAD lang=\"pl\">\r\n<Head>\r\n    <nextid n=\"1\">\r\n</HEAD>"));
}

// Both bare tags must be present, in any order and letter case. The case with lang fails although
// its closing tag is there, because its opening tag is not bare.
TEST_F(HeadElementsTest, HeadConditionNeedsBothPlainTags)
{
    struct Case {
        const char *text;
        bool met;
    };
    const Case cases[] = {
        {"<html><head>\r\n</head>", true},
        {"</HEAD> before <HEAD>", true},
        {"<HEAD> only", false},
        {"<HEAD lang=\"pl\">\r\n</HEAD>", false},
        {"", false},
    };
    for (const Case &c : cases) {
        setText(QString::fromUtf8(c.text));
        EXPECT_EQ(HeadElements::headCondition(edit.headMarks()), c.met) << c.text;
    }
}
