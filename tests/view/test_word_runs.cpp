// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCaret.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct RunCase {
    const char *name;
    QString line;
    qsizetype column;
    qsizetype from;
    qsizetype to;
};

void PrintTo(const RunCase &c, std::ostream *out)
{
    *out << c.name;
}

class RunInLine : public testing::TestWithParam<RunCase>
{
};

// A double click takes the keyboard's word, a run of ASCII punctuation or
// of spaces around the character under the pointer.
TEST_P(RunInLine, TakesTheRunOfOneKind)
{
    const RunCase &c = GetParam();
    EXPECT_EQ(ViewCaret::runInLine(c.line, c.column), std::make_pair(c.from, c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RunInLine,
    testing::Values(RunCase{"polish word", QStringLiteral("<b>zażółć gęślą</b>"), 5, 3, 9},
                    RunCase{"polish word at its start", QStringLiteral("<b>zażółć gęślą</b>"), 10, 10, 15},
                    RunCase{"digits and underscore", QStringLiteral("id=\"pole_2b\""), 6, 4, 11},
                    RunCase{"a run of marks", QStringLiteral("x</td>"), 2, 1, 3},
                    RunCase{"spaces and tabs", QStringLiteral("a \t  b"), 2, 1, 5},
                    RunCase{"just after a word", QStringLiteral("słowo."), 5, 0, 5},
                    RunCase{"the line end", QStringLiteral("ab cd"), 5, 3, 5},
                    RunCase{"a surrogate pair inside a word", QStringLiteral("a\U0001F600b"), 2, 0, 4},
                    RunCase{"an empty line", QString(), 0, 0, 0}),
    NamedBy(CaseName::Field<&RunCase::name, CaseName::Words>()));

} // namespace
