// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RangeList.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SpanCase {
    const char *name;
    int fromLine;
    int toLine;
};

void PrintTo(const SpanCase &c, std::ostream *out)
{
    *out << c.name;
}

class Spans : public testing::TestWithParam<SpanCase>
{
};

ViewRange range(int fromLine, int toLine)
{
    return {{fromLine, 1}, {toLine, 2}, Qt::red};
}

// The span holds every range that reaches into the lines asked, and of
// the many short ranges elsewhere no more than a screen's worth.
TEST_P(Spans, HoldEveryRangeOnTheLines)
{
    const SpanCase &c = GetParam();
    QList<ViewRange> ranges;
    for (int line = 0; line < 100000; line += 2)
        ranges.append(range(line, line));
    ranges.append(range(1001, 5000)); // one long range over many hits
    ranges.append(range(99999, 99990)); // given backwards
    const RangeList list(ranges);
    const auto [first, last] = list.span(c.fromLine, c.toLine);
    int expected = 0;
    for (const ViewRange &r : ranges) {
        const int from = std::min(r.from.line, r.to.line);
        const int to = std::max(r.from.line, r.to.line);
        expected += from <= c.toLine && to >= c.fromLine ? 1 : 0;
    }
    int found = 0;
    for (qsizetype i = first; i < last; ++i) {
        const ViewRange &r = list.ranges().at(i);
        found += r.from.line <= c.toLine && r.to.line >= c.fromLine ? 1 : 0;
    }
    EXPECT_EQ(found, expected);
    EXPECT_LE(last - first, 2100 + (c.toLine - c.fromLine));
}

INSTANTIATE_TEST_SUITE_P(Lines, Spans,
                         testing::Values(SpanCase{"before the long range", 10, 40},
                                         SpanCase{"inside the long range", 3000, 3030},
                                         SpanCase{"after every range but the last", 99995, 99999},
                                         SpanCase{"past the end", 200000, 200040}),
                         NamedBy(CaseName::Field<&SpanCase::name, CaseName::Words>()));

} // namespace
