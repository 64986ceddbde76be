// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextStore.h"

#include "support/CaseName.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The plain model a store must agree with: the text and its lines.
void expectSameAs(const TextStore &store, const QString &model)
{
    ASSERT_EQ(store.length(), model.size());
    ASSERT_EQ(store.text(), model);
    const QStringList lines = model.split(u'\n');
    ASSERT_EQ(store.lineCount(), lines.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(store.lineText(i), lines[i]) << "line " << i;
        ASSERT_EQ(store.lineStart(i), start) << "line " << i;
        ASSERT_EQ(store.lineOf(start), i);
        ASSERT_EQ(store.lineOf(start + lines[i].size()), i) << "the end of line " << i;
        start += lines[i].size() + 1;
    }
}

struct LinesCase {
    const char *name;
    const char16_t *text;
};

class StoreLines : public testing::TestWithParam<LinesCase>
{
};

TEST_P(StoreLines, AgreeWithTheText)
{
    TextStore store;
    const QString text = QString::fromUtf16(GetParam().text);
    store.setText(text);
    expectSameAs(store, text);
    EXPECT_EQ(store.positionCount(), text.size() + 1);
    EXPECT_TRUE(store.lineText(store.lineCount()).isEmpty());
    EXPECT_EQ(store.lineStart(store.lineCount()), store.length());
}

INSTANTIATE_TEST_SUITE_P(Texts, StoreLines,
                         testing::Values(LinesCase{"Empty", u""}, LinesCase{"OneLine", u"<p>ąę</p>"},
                                         LinesCase{"OnlyBreak", u"\n"}, LinesCase{"EmptyLines", u"\n\n\n"},
                                         LinesCase{"FinalBreak", u"a\nbc\n"},
                                         LinesCase{"NoFinalBreak", u"a\n\nbc"},
                                         LinesCase{"ReturnIsText", u"a\rb\n"}),
                         NamedBy(CaseName::Name()));

TEST(TextStore, LineAndColumnGoBothWays)
{
    TextStore store;
    store.setText(u"ab\n\ncdef");
    EXPECT_EQ(store.lineColumn(0), (TextStore::LineColumn{0, 0}));
    EXPECT_EQ(store.lineColumn(2), (TextStore::LineColumn{0, 2}));
    EXPECT_EQ(store.lineColumn(3), (TextStore::LineColumn{1, 0}));
    EXPECT_EQ(store.lineColumn(5), (TextStore::LineColumn{2, 1}));
    EXPECT_EQ(store.lineColumn(99), (TextStore::LineColumn{2, 4}));
    EXPECT_EQ(store.position(2, 1), 5);
    EXPECT_EQ(store.position(0, 9), 2) << "the column stays in its line";
    EXPECT_EQ(store.position(7, 0), 4) << "the line stays in the store";
}

} // namespace
