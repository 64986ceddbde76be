// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ClickUnits.h"
#include "view/ListText.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct WordCase {
    const char *name;
    QString line;
    qsizetype column;
    ClickUnits::Span span;
};

void PrintTo(const WordCase &c, std::ostream *out)
{
    *out << c.name;
}

class WordAt : public testing::TestWithParam<WordCase>
{
};

// A double click takes the keyboard's word, a run of blanks, or one mark.
TEST_P(WordAt, TakesTheRunOfOneKind)
{
    const WordCase &c = GetParam();
    EXPECT_EQ(ClickUnits::wordAt(c.line, c.column), c.span);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WordAt,
    testing::Values(WordCase{"polish word", QStringLiteral("<b>zażółć gęślą</b>"), 5, {3, 9}},
                    WordCase{"polish word at its start", QStringLiteral("<b>zażółć gęślą</b>"), 10, {10, 15}},
                    WordCase{"digits and underscore", QStringLiteral("id=\"pole_2b\""), 6, {4, 11}},
                    WordCase{"a mark alone", QStringLiteral("</td>"), 1, {1, 2}},
                    WordCase{"blanks and tabs", QStringLiteral("a \t  b"), 2, {1, 5}},
                    WordCase{"just after a word", QStringLiteral("słowo."), 5, {0, 5}},
                    WordCase{"the line end", QStringLiteral("ab cd"), 5, {3, 5}},
                    WordCase{"a surrogate pair whole", QStringLiteral("a\U0001F600b"), 2, {1, 3}},
                    WordCase{"an empty line", QString(), 0, {0, 0}}),
    NamedBy(CaseName::Field<&WordCase::name, CaseName::Words>()));

// A line is taken with its break, the last one to its end.
TEST(LineEnd, ReachesTheNextLineOrTheTextsEnd)
{
    const ListText text({QStringLiteral("<p>"), QStringLiteral("tekst")});
    EXPECT_EQ(ClickUnits::lineEnd(text, 0), (ViewPosition{1, 0}));
    EXPECT_EQ(ClickUnits::lineEnd(text, 1), (ViewPosition{1, 5}));
}

// A selection by words keeps its first word whichever way it grows.
TEST(Grow, KeepsTheFirstUnitAndMovesTheCaretEnd)
{
    const ViewPosition from{2, 4};
    const ViewPosition to{2, 9};
    const auto back = ClickUnits::grow(from, to, {1, 0}, {1, 3});
    EXPECT_EQ(back.from, (ViewPosition{1, 0}));
    EXPECT_EQ(back.to, to);
    EXPECT_EQ(back.caret, back.from);
    const auto ahead = ClickUnits::grow(from, to, {3, 5}, {3, 8});
    EXPECT_EQ(ahead.from, from);
    EXPECT_EQ(ahead.to, (ViewPosition{3, 8}));
    EXPECT_EQ(ahead.caret, ahead.to);
    const auto within = ClickUnits::grow(from, to, {2, 4}, {2, 9});
    EXPECT_EQ(within.from, from);
    EXPECT_EQ(within.to, to);
}

} // namespace
