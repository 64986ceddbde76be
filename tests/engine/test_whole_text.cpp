// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WholeText.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QTextBlock>

namespace {

struct WholeCase {
    const char *name;
    const char *before;
    const char *after;
};

void PrintTo(const WholeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The caret stands on the line of "caret" in both texts.
class WholeTextReplace : public EditorFixture, public testing::WithParamInterface<WholeCase>
{
};

int caretLine(const THTMLCodeEdit &edit)
{
    return edit.textCursor().blockNumber();
}

// The text as the editor holds it: every line break CR LF.
QString withCrLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

int lineOf(const QString &text, const QString &word)
{
    return int(text.left(text.indexOf(word)).count(QStringLiteral("\r\n")));
}

} // namespace

TEST_P(WholeTextReplace, WritesTheNewTextAsOneStepThatKeepsTheCaretsLine)
{
    const WholeCase &c = GetParam();
    const QString before = QString::fromLatin1(c.before);
    const QString after = QString::fromLatin1(c.after);
    setText(before);
    caretAt(int(before.indexOf(QStringLiteral("caret"))) + 2);
    const int column = edit.textCursor().positionInBlock();
    WholeText::replace(edit, after);
    const QString written = text();
    EXPECT_EQ(written, withCrLf(after));
    EXPECT_EQ(caretLine(edit), lineOf(written, QStringLiteral("caret")));
    EXPECT_EQ(edit.textCursor().positionInBlock(), column);
    edit.undoStep();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(edit.document()->isUndoAvailable()) << "more than one step";
    EXPECT_EQ(caretLine(edit), lineOf(before, QStringLiteral("caret")));
    EXPECT_EQ(edit.textCursor().positionInBlock(), column);
    edit.redoStep();
    EXPECT_EQ(text(), written);
    EXPECT_EQ(caretLine(edit), lineOf(written, QStringLiteral("caret")));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeTextReplace,
    testing::Values(WholeCase{"a line appended", "a\r\ncaret\r\nc", "a\r\ncaret\r\nc\r\nd"},
                    WholeCase{"a line put in front", "caret\r\nb", "new\r\ncaret\r\nb"},
                    WholeCase{"a line put between", "a\r\ncaret\r\nb", "a\r\ncaret\r\nnew\r\nb"},
                    WholeCase{"the last line gone", "a\r\ncaret\r\nc", "a\r\ncaret"},
                    WholeCase{"the first line gone", "a\r\ncaret\r\nc", "caret\r\nc"},
                    WholeCase{"a middle line gone", "a\r\nb\r\ncaret", "a\r\ncaret"},
                    WholeCase{"a line changed below", "caret\r\nold\r\nz", "caret\r\nnew one\r\nz"},
                    WholeCase{"a line changed above", "a\r\nold\r\ncaret", "a\r\nnew\r\nnew\r\ncaret"},
                    WholeCase{"line feeds only", "a\r\ncaret\r\nc", "a\nb\ncaret\nc"}),
    PrintedName());

TEST_F(EditorFixture, AWholeTextTheSameChangesNothing)
{
    setText(QStringLiteral("a\r\nb"));
    WholeText::replace(edit, QStringLiteral("a\r\nb"));
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    WholeText::replace(edit, QString());
    EXPECT_EQ(text(), QString());
    WholeText::replace(edit, QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("x"));
    edit.undoStep();
    edit.undoStep();
    EXPECT_EQ(text(), QStringLiteral("a\r\nb"));
}
