// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextSearch.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase {
    const char *name;
    const char16_t *text;
    const char16_t *word;
    int from;
    bool matchCase;
    bool wholeWord;
    int found;
};

void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.name;
}

class SearchTest : public testing::TestWithParam<SearchCase>
{
};

} // namespace

TEST_P(SearchTest, FindsTheFirstMatchFromThePosition)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(TextSearch::SearchEditorText(QString::fromUtf16(c.text), QString::fromUtf16(c.word),
                                           c.from, c.matchCase, c.wholeWord),
              c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTest,
    testing::Values(
        SearchCase{"FirstFromTheStart", u"word word", u"word", 1, false, false, 0},
        SearchCase{"FromIsOneBased", u"word word", u"word", 2, false, false, 5},
        SearchCase{"MatchAtFromItself", u"word word", u"word", 6, false, false, 5},
        SearchCase{"NothingBehindTheLast", u"word word", u"word", 7, false, false, -1},
        SearchCase{"CapitalsFindSmallLetters", u"abc word", u"WORD", 1, false, false, 4},
        SearchCase{"MatchCaseRefusesOtherCase", u"abc word", u"WORD", 1, true, false, -1},
        SearchCase{"MatchCaseFindsSameCase", u"Word word", u"word", 1, true, false, 5},
        SearchCase{"PolishLettersAreFolded", u"ZAŻÓŁĆ", u"zażółć", 1, false, false, 0},
        SearchCase{"AsciiFoldedBesidePolish", u"x zażółć", u"ZAżółć", 1, false, false, 2},
        SearchCase{"WordAtTheVeryEnd", u"the end", u"end", 1, false, false, 4},
        SearchCase{"AcrossALineBreak", u"ab\r\ncd", u"b\r\nc", 1, false, false, 1},
        SearchCase{"OffsetsCountTheBreakTwice", u"ab\r\ncd cd", u"cd", 1, false, false, 4},
        SearchCase{"EmptyWordFindsNothing", u"abc", u"", 1, false, false, -1},
        SearchCase{"FromPastTheEnd", u"abc", u"c", 4, false, false, -1},
        SearchCase{"FromZeroIsTheStart", u"abc", u"a", 0, false, false, 0},
        SearchCase{"WholeWordAtTheStart", u"word x", u"word", 1, false, true, 0},
        SearchCase{"WholeWordAtTheEnd", u"x word", u"word", 1, false, true, 2},
        SearchCase{"WholeWordBeforeALineBreak", u"x word\r\ny", u"word", 1, false, true, 2},
        SearchCase{"WholeWordInsideATag", u"<b>word</b>", u"word", 1, false, true, 3},
        SearchCase{"WholeWordSkipsPartsOfWords", u"swordfish word", u"word", 1, false, true, 10},
        SearchCase{"UnderscoreAndDigitsJoinWords", u"a_word word2 word", u"word", 1, false, true,
                   13},
        SearchCase{"WholeWordOnlyInsideAWord", u"wordy", u"word", 1, false, true, -1},
        SearchCase{"WordStartingBeforeFromIsNoWord", u"abcword", u"word", 4, false, true, -1},
        SearchCase{"ShownSymbolEndsAWord", u"ab\u00B1 ab", u"ab", 1, false, true, 0},
        SearchCase{"PastedPolishLetterJoinsAWord", u"ab\u0105 ab", u"ab", 1, false, true, 4},
        SearchCase{"WholeWordWithMatchCase", u"Word word", u"word", 1, true, true, 5}),
    NamedBy(CaseName::Name()));
