// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/TextReload.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The editor's text before and after (line breaks "\n"), and the stretch
// that is rewritten: where it starts, and how many characters go and come.
struct ReloadCase {
    const char *name;
    QString before;
    QString after;
    qsizetype from, removed, added;
};

void PrintTo(const ReloadCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextReloadTest : public EditorFixture, public testing::WithParamInterface<ReloadCase>
{
};

QString withParagraphs(QString text)
{
    TextReload::toParagraphs(text);
    return text;
}

} // namespace

TEST_P(TextReloadTest, RewritesOnlyTheStretchThatDiffersAsOneUndoStep)
{
    const ReloadCase &c = GetParam();
    const TextReload::Stretch stretch = TextReload::difference(withParagraphs(c.before), withParagraphs(c.after));
    EXPECT_EQ(stretch.from, c.from);
    EXPECT_EQ(stretch.removed, c.removed);
    EXPECT_EQ(stretch.added, c.added);

    // As a load would give them.
    setText(c.after);
    const QString after = text();
    const int lines = edit.document()->blockCount();
    setText(c.before);
    const QString before = text();

    {
        PageDocument::EditGroup group(edit.page());
        TextReload::replace(group, edit.page().store().toRawText(), c.after);
    }
    EXPECT_EQ(text(), after);
    EXPECT_EQ(edit.document()->blockCount(), lines);
    edit.undo();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    edit.redo();
    EXPECT_EQ(text(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextReloadTest,
    testing::Values(
        ReloadCase{"append", QStringLiteral("a\nb\n"), QStringLiteral("a\nb\nc\n"), 4, 0, 2},
        ReloadCase{"line written at the top", QStringLiteral("a\nb"), QStringLiteral("new\na\nb"), 0, 0, 4},
        ReloadCase{"one letter in the middle", QStringLiteral("abc\ndef\nghi"), QStringLiteral("abc\ndXf\nghi"), 5, 1,
                   1},
        ReloadCase{"lines removed", QStringLiteral("a\nb\nc\nd"), QStringLiteral("a\nd"), 2, 4, 0},
        ReloadCase{"the same text", QStringLiteral("same\n"), QStringLiteral("same\n"), 5, 0, 0},
        ReloadCase{"emptied", QStringLiteral("a\nb"), QString(), 0, 3, 0},
        ReloadCase{"from empty", QString(), QStringLiteral("a\nb"), 0, 0, 3},
        // CR LF, CR and LF are one line break alike.
        ReloadCase{"other line breaks", QStringLiteral("a\nb\nc"), QStringLiteral("a\r\nb\rc\r\n"), 5, 0, 1},
        ReloadCase{"surrogate pair changed", QStringLiteral("a\U0001F600b"), QStringLiteral("a\U0001F601b"), 1, 2,
                   2},
        ReloadCase{"high half of a surrogate pair changed", QStringLiteral("\U0001F200"),
                   QStringLiteral("\U0001F600"), 0, 2, 2},
        ReloadCase{"surrogate pair after a common high half", QStringLiteral("x\U0001F600"),
                   QStringLiteral("x\U0001F601y"), 1, 2, 3}),
    PrintedName());
