// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextScan.h"

#include "DocumentLines.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char *name;
    const char16_t *text; // lines joined by "\n"
    const char16_t *needle;
    int from; // Qt position
    bool matchCase;
    bool wholeWord;
    int found; // Qt position or -1
};

void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScanTest : public testing::TestWithParam<ScanCase>
{
};

} // namespace

TEST_P(ScanTest, FindsTheFirstMatchFromThePosition)
{
    const ScanCase &c = GetParam();
    const DocumentLines lines(QString::fromUtf16(c.text));
    EXPECT_EQ(TextScan::find(lines, QString::fromUtf16(c.needle), c.from, c.matchCase, c.wholeWord), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    testing::Values(
        ScanCase{"InTheFirstLine", u"ab word\ncd", u"word", 0, false, false, 3},
        ScanCase{"InALaterLine", u"ab\ncd\nxx Word", u"word", 0, false, false, 9},
        ScanCase{"FromInsideALine", u"word word\nword", u"word", 1, false, false, 5},
        ScanCase{"AtFromItself", u"ab\nword", u"word", 3, false, false, 3},
        ScanCase{"NothingBehind", u"word\nab", u"word", 1, false, false, -1},
        ScanCase{"AsciiFolded", u"x\n<style>", u"<STYLE", 0, false, false, 2},
        ScanCase{"MatchCaseRefusesOtherCase", u"Word\nword", u"word", 0, true, false, 5},
        ScanCase{"PolishLettersFolded", u"ZAŻÓŁĆ\nzażółć", u"zażółć", 0, false, false, 0},
        ScanCase{"PolishLettersKeptWithMatchCase", u"ZAŻÓŁĆ\nzażółć", u"zażółć", 0, true, false, 7},
        ScanCase{"NoLetterFoldsIntoAscii", u"<TİTLE>\n<title>", u"<TITLE>", 0, false, false, 8},
        ScanCase{"WholeWordAtLineEdges", u"words\nword\n", u"word", 0, false, true, 6},
        ScanCase{"WholeWordSkipsPartOfAWord", u"aword word_ word.", u"word", 0, false, true, 12},
        ScanCase{"NotAcrossLines", u"ab\ncd", u"bc", 0, false, false, -1},
        ScanCase{"LongerThanEveryLine", u"ab\ncd", u"abcd", 0, false, false, -1},
        ScanCase{"EmptyNeedle", u"abc", u"", 0, false, false, -1}),
    NamedBy(CaseName::Name()));
