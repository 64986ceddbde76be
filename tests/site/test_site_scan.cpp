// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteScan.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// An expression that backtracks spends the whole match limit (some ten
// milliseconds) on each short line: a raised flag must stop the scan at the
// next line, not a megabyte of lines (minutes) later.
TEST(SiteScanStop, AnExpressionStopsAtTheNextLineOnceCancelled)
{
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("aaab\n");
    const TextScan::Query query = TextScan::Query::make(QStringLiteral("(a+)+b"), true, false, true);
    std::atomic_bool cancelled{false};
    int visited = 0;
    const bool finished = SiteScan::forEach(text, query, &cancelled, [&](const SiteScan::Match &) {
        ++visited;
        cancelled = true;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(visited, 1);
}

// "(a+)+$" on a run of a's ended by a b takes more than PCRE2's match
// limit: such a line is counted, not taken for a line without hits, and the
// lines around it are still searched.
TEST(SiteScanLimit, ALineTheExpressionGivesUpOnIsCounted)
{
    const QString tooComplex = QString(40, u'a') + u'b';
    const QString text = QStringLiteral("aa\n") + tooComplex + QStringLiteral("\nxa\n") + tooComplex + u'\n';
    const TextScan::Query query = TextScan::Query::make(QStringLiteral("(a+)+$"), true, false, true);
    QList<int> lines;
    int skipped = 0;
    EXPECT_TRUE(SiteScan::forEach(text, query, nullptr, [&](const SiteScan::Match &m) { lines.append(m.line); },
                                  &skipped));
    EXPECT_EQ(lines, (QList<int>{0, 2}));
    EXPECT_EQ(skipped, 2);

    SiteScan::Decoded decoded;
    decoded.text = text;
    SitePage page;
    ASSERT_TRUE(SiteScan::hitsIn(decoded, query, page, nullptr));
    EXPECT_EQ(page.hits.size(), 2);
    EXPECT_EQ(page.skippedLines, 2);
}

} // namespace
