// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CloseTagCommand.h"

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
