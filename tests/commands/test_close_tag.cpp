// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CloseTagCommand.h"

#include "Runaway.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

namespace {

// Checks the command that closes the innermost element still open before the caret. Each test
// loads a page, places the caret, calls the command and compares the text; the returned bool tells
// whether an end tag was written. The command reads backwards from the caret, so text after it
// does not count.
class CloseTag : public EditorFixture
{
protected:
    int length() const { return EditorText::length(edit); }
};

} // namespace

TEST_F(CloseTag, WritesTheInnermostOpenEndTagAtTheCaret)
{
    load(QStringLiteral("<TABLE>\r\n  <TR>\r\n    <Td>kom\xf3rka<BR>\r\n  </TR>"));
    // Before the caret TABLE, TR and Td are open and BR takes no end tag, so </Td> is due, spelled
    // as in its start tag. At the end of the page the existing </TR> has closed the row, and TABLE
    // is next.
    caretAt(int(text().indexOf(QStringLiteral("\r\n  </TR>"))));
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_EQ(text(), QStringLiteral("<TABLE>\r\n  <TR>\r\n    <Td>kom\xf3rka<BR></Td>\r\n  </TR>"));
    EXPECT_EQ(selStart(), int(text().indexOf(QStringLiteral("\r\n  </TR>"))));
    caretAt(length());
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_TRUE(text().endsWith(QStringLiteral("</TR></TABLE>")));
}

TEST_F(CloseTag, IsOneUndoStep)
{
    load(QStringLiteral("<UL>\r\n<LI>a"));
    caretAt(length());
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n<LI>a</LI>"));
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n<LI>a"));
}

TEST_F(CloseTag, NothingOpenChangesNothing)
{
    load(QStringLiteral("<P>a</P>\r\n<!-- <B> -->\r\n<HR>"));
    caretAt(length());
    EXPECT_FALSE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_EQ(text(), QStringLiteral("<P>a</P>\r\n<!-- <B> -->\r\n<HR>"));
    // Equal text alone would not reveal an empty edit; the undo stack has to be untouched too.
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST_F(CloseTag, ReadsBackOverManyLines)
{
    // The open element's start tag lies far above, past closed elements,
    // a comment over lines and a script.
    QString page = QStringLiteral("<div>\r\n<!--\r\n<p>\r\n-->\r\n<SCRIPT>\r\nif (a < b) {}\r\n</SCRIPT>\r\n");
    // The 300 lines hold closed elements, and the "<" in the script's condition must not be read
    // as a tag. A wrong match anywhere on the way up would yield something other than </div>.
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<p>wiersz <b>%1</b></p>\r\n").arg(i);
    load(page);
    caretAt(length());
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_TRUE(text().endsWith(QStringLiteral("\r\n</div>")));
}

TEST_F(CloseTag, ReplacesNoSelection)
{
    load(QStringLiteral("<B>gruby"), 3, 5);
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    // The end tag goes in at the selection's start, index 3, and the selected letters stay.
    EXPECT_EQ(text(), QStringLiteral("<B></B>gruby"));
}

namespace {

struct EdgeCase {
    const char *name;
    const char *page;
    // The text after the command with the caret at the end; nullptr: unchanged.
    const char *after;
};

void PrintTo(const EdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class CloseTagAtTheEdge : public EditorFixture, public testing::WithParamInterface<EdgeCase>
{
};

} // namespace

// Pages where the reading back reaches the text's or a line's first
// character: the command ends, with the end tag due or nothing written.
TEST_P(CloseTagAtTheEdge, EndsWithTheTagDue)
{
    const QString page = QString::fromUtf8(GetParam().page);
    load(page);
    caretAt(EditorText::length(edit));
    bool wrote = false;
    {
        // A hang fails the case with its name instead of waiting for ctest.
        const RunawayGuard guard(std::chrono::seconds(20), "\"Zamknij znacznik\"");
        wrote = CloseTagCommand::Zamknijznacznik(edit.road());
    }
    if (!GetParam().after) {
        EXPECT_FALSE(wrote);
        EXPECT_EQ(text(), page);
        EXPECT_FALSE(edit.document()->isUndoAvailable());
        return;
    }
    EXPECT_TRUE(wrote);
    EXPECT_EQ(text(), QString::fromUtf8(GetParam().after));
    edit.undo();
    EXPECT_EQ(text(), page);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CloseTagAtTheEdge,
    testing::Values(EdgeCase{"ScriptEndAtStart", "</script><script></script>", nullptr},
                    EdgeCase{"StyleEndAtStart", "</style><style></style>", nullptr},
                    EdgeCase{"ScriptEndAlone", "</script>", nullptr},
                    EdgeCase{"StyleEndStartsThePage", "</style>\r\n<p>x", "</style>\r\n<p>x</p>"},
                    EdgeCase{"StrayScriptEnd", "<div>\r\n</SCRIPT>\r\n", "<div>\r\n</SCRIPT>\r\n</div>"},
                    EdgeCase{"QuoteStartsTheLine", "<p>\r\n\"a>b<\"", "<p>\r\n\"a>b<\"</p>"},
                    EdgeCase{"SingleQuoteStartsThePage", "'><'", nullptr},
                    EdgeCase{"SingleQuoteStartsTheLine", "<b>\r\n'><'", "<b>\r\n'><'</b>"},
                    EdgeCase{"CommentEndStartsTheLine", "<p>\r\n-->x", "<p>\r\n-->x</p>"},
                    EdgeCase{"EmptyComment", "<i><!---->", "<i><!----></i>"},
                    EdgeCase{"AbruptComment", "<!-->\r\n<b>x", "<!-->\r\n<b>x</b>"},
                    EdgeCase{"EmptyPage", "", nullptr}),
    PrintedName());

TEST_F(CloseTag, ReadsPagesOfStrayMarkupInOnePass)
{
    // Many lines of end tags that close nothing above the open element;
    // read with the cost of one pass, the command ends at once.
    QString page = QStringLiteral("<div>\r\n");
    for (int k = 0; k < 50000; ++k)
        page += QStringLiteral("<p></b>--></style></SCRIPT>\r\n");
    load(page);
    caretAt(length());
    EXPECT_FALSE(CloseTagCommand::Zamknijznacznik(edit.road()));
    load(QStringLiteral("<div>") + QString(page).replace(QStringLiteral("<p></b>"), QString()));
    caretAt(length());
    ASSERT_TRUE(CloseTagCommand::Zamknijznacznik(edit.road()));
    EXPECT_TRUE(text().endsWith(QStringLiteral("\r\n</div>")));
}
