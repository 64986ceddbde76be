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

} // namespace
