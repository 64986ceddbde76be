// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorText.h"

#include "support/QtPrinters.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

class EditorTextTest : public testing::Test
{
protected:
    QPlainTextEdit edit;
};

} // namespace

TEST_F(EditorTextTest, OffsetsCountLineBreaksAsTwo)
{
    edit.setPlainText(QStringLiteral("ab\ncd\n\nxyz"));
    const QTextDocument &doc = *edit.document();
    // "ab" CR LF "cd" CR LF CR LF "xyz": 'c' at 4, 'x' at 10.
    EXPECT_EQ(EditorText::offsetFromPosition(doc, 3), 4);
    EXPECT_EQ(EditorText::offsetFromPosition(doc, 7), 10);
    EXPECT_EQ(EditorText::positionFromOffset(doc, 4), 3);
    EXPECT_EQ(EditorText::positionFromOffset(doc, 10), 7);
    // Inside a line break: the end of its line.
    EXPECT_EQ(EditorText::positionFromOffset(doc, 3), 2);
    EXPECT_EQ(EditorText::positionFromOffset(doc, 1000), 10);
    EXPECT_EQ(EditorText::length(edit), 13);
}

TEST_F(EditorTextTest, WholeTextKeepsNoBreakSpaceAndUsesCrLf)
{
    edit.setPlainText(QStringLiteral("a\u00A0b\nc"));
    EXPECT_EQ(EditorText::wholeText(edit), QStringLiteral("a\u00A0b\r\nc"));
}

TEST_F(EditorTextTest, SelectionAcrossLinesInOffsets)
{
    edit.setPlainText(QStringLiteral("ab\ncd"));
    EditorText::setSelection(edit, 1, 4);
    EXPECT_EQ(EditorText::selStart(edit), 1);
    EXPECT_EQ(EditorText::selLength(edit), 4);
    EXPECT_EQ(EditorText::selectedText(edit), QStringLiteral("b\r\nc"));
    // The caret stands at the end of the selection.
    EXPECT_EQ(edit.textCursor().position(), 4);
    EditorText::collapseSelection(edit);
    EXPECT_EQ(EditorText::selStart(edit), 1);
    EXPECT_EQ(EditorText::selLength(edit), 0);
}

TEST_F(EditorTextTest, LinePastTheLastIsEmpty)
{
    edit.setPlainText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(EditorText::lineText(edit, 1), QStringLiteral("two"));
    EXPECT_EQ(EditorText::lineText(edit, 5), QString());
}
