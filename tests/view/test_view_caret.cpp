// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListText.h"
#include "view/SelectionText.h"
#include "view/ViewCaret.h"

#include "ViewPrinters.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StopsCase {
    const char *name;
    QString line;
    // Where Ctrl+Right stops from the line's start, one after the other, and
    // Ctrl+Left from its end (as a QPlainTextEdit stops on Linux).
    std::vector<qsizetype> forward;
    std::vector<qsizetype> back;
};

void PrintTo(const StopsCase &c, std::ostream *out)
{
    *out << c.name;
}

class WordStops : public testing::TestWithParam<StopsCase>
{
};

TEST_P(WordStops, StopWhereThePlainEditorStops)
{
    const StopsCase &c = GetParam();
    std::vector<qsizetype> forward;
    for (qsizetype at = 0; at < c.line.size();) {
        at = ViewCaret::nextWordInLine(c.line, at);
        forward.push_back(at);
    }
    EXPECT_EQ(forward, c.forward);
    std::vector<qsizetype> back;
    for (qsizetype at = c.line.size(); at > 0;) {
        at = ViewCaret::previousWordInLine(c.line, at);
        back.push_back(at);
    }
    EXPECT_EQ(back, c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WordStops,
    testing::Values(
        StopsCase{"markup with a Polish word", QStringLiteral("<td class=\"a\">komórka</td> x"),
                  {1, 4, 9, 11, 12, 14, 21, 23, 25, 27, 28}, {27, 25, 23, 21, 14, 12, 11, 9, 4, 1, 0}},
        StopsCase{"Polish words digits and punctuation",
                  QStringLiteral("zażółć gęślą  jaźń_2 3.14 it's a,b;;c"),
                  {7, 14, 21, 22, 23, 26, 28, 29, 31, 32, 33, 34, 36, 37},
                  {36, 34, 33, 32, 31, 29, 28, 26, 23, 22, 21, 14, 7, 0}},
        StopsCase{"leading spaces and a run of punctuation", QStringLiteral("  foo(bar)->baz  ..  end"),
                  {2, 5, 6, 9, 12, 17, 21, 24}, {21, 17, 12, 9, 6, 5, 2, 0}},
        StopsCase{"tabs and no-break spaces are spaces", QStringLiteral("a\tb \t c\u00a0d"), {2, 6, 8, 9},
                  {8, 6, 2, 0}},
        StopsCase{"signs beyond ASCII belong to the word", QStringLiteral("ab§cd «e»–f"), {6, 11}, {6, 0}},
        StopsCase{"a combining mark stays with its word", QStringLiteral("cafe\u0301 x"), {6, 7}, {6, 0}},
        StopsCase{"spaces only", QStringLiteral("   "), {3}, {0}}),
    NamedBy(CaseName::Field<&StopsCase::name, CaseName::Words>()));

struct CharacterCase {
    const char *name;
    QString line;
    std::vector<qsizetype> stops; // Right from the start, one after the other
};

void PrintTo(const CharacterCase &c, std::ostream *out)
{
    *out << c.name;
}

class CharacterStops : public testing::TestWithParam<CharacterCase>
{
};

// A user's character is one step both ways, whatever it is made of.
TEST_P(CharacterStops, StepOverWholeCharacters)
{
    const CharacterCase &c = GetParam();
    std::vector<qsizetype> forward;
    for (qsizetype at = 0; at < c.line.size();) {
        at = ViewCaret::nextGraphemeInLine(c.line, at);
        forward.push_back(at);
    }
    EXPECT_EQ(forward, c.stops);
    std::vector<qsizetype> back;
    for (qsizetype at = c.line.size(); at > 0;) {
        at = ViewCaret::previousGraphemeInLine(c.line, at);
        back.push_back(at);
    }
    std::vector<qsizetype> expected(c.stops.rbegin() + 1, c.stops.rend());
    expected.push_back(0);
    EXPECT_EQ(back, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CharacterStops,
    testing::Values(CharacterCase{"Polish letters", QStringLiteral("żółw"), {1, 2, 3, 4}},
                    CharacterCase{"combining mark", QStringLiteral("ae\u0301x"), {1, 3, 4}},
                    CharacterCase{"surrogate pair", QStringLiteral("x\U0001F600y"), {1, 3, 4}},
                    CharacterCase{"Hangul jamo", QStringLiteral("\u1100\u1161z"), {2, 3}}),
    NamedBy(CaseName::Field<&CharacterCase::name, CaseName::Words>()));

TEST(Backspace, TakesOneCodePointAndASurrogatePairWhole)
{
    const ListText text({QStringLiteral("ae\u0301\U0001F600"), QStringLiteral("b")});
    EXPECT_EQ(ViewCaret::previousCodePoint(text, {0, 5}), (ViewPosition{0, 3}));
    EXPECT_EQ(ViewCaret::previousCodePoint(text, {0, 3}), (ViewPosition{0, 2})) << "the mark alone";
    EXPECT_EQ(ViewCaret::previousCodePoint(text, {1, 0}), (ViewPosition{0, 5})) << "the line break";
    EXPECT_EQ(ViewCaret::previousCodePoint(text, {0, 0}), (ViewPosition{0, 0}));
}

// Line ends are stops of every move, and the text's ends hold the caret.
TEST(AcrossLines, LineEndsAreStops)
{
    const ListText text({QStringLiteral("abc  "), QStringLiteral("  def"), QString(), QStringLiteral("x")});
    EXPECT_EQ(ViewCaret::nextWord(text, {0, 3}), (ViewPosition{0, 5}));
    EXPECT_EQ(ViewCaret::nextWord(text, {0, 5}), (ViewPosition{1, 0}));
    EXPECT_EQ(ViewCaret::nextWord(text, {1, 0}), (ViewPosition{1, 2}));
    EXPECT_EQ(ViewCaret::nextWord(text, {1, 5}), (ViewPosition{2, 0}));
    EXPECT_EQ(ViewCaret::previousWord(text, {2, 0}), (ViewPosition{1, 5}));
    EXPECT_EQ(ViewCaret::previousWord(text, {1, 0}), (ViewPosition{0, 5}));
    EXPECT_EQ(ViewCaret::nextCharacter(text, {2, 0}), (ViewPosition{3, 0}));
    EXPECT_EQ(ViewCaret::previousCharacter(text, {1, 0}), (ViewPosition{0, 5}));
    EXPECT_EQ(ViewCaret::nextCharacter(text, {3, 1}), (ViewPosition{3, 1}));
    EXPECT_EQ(ViewCaret::nextWord(text, {3, 1}), (ViewPosition{3, 1}));
    EXPECT_EQ(ViewCaret::previousWord(text, {0, 0}), (ViewPosition{0, 0}));
    EXPECT_EQ(ViewCaret::endOfDocument(text), (ViewPosition{3, 1}));
    EXPECT_EQ(ViewCaret::clamped(text, {9, 9}), (ViewPosition{3, 1}));
}

TEST(SelectedText, JoinsLinesWithLineFeedsInEitherOrder)
{
    const ListText text({QStringLiteral("<p>zażółć"), QStringLiteral(""), QStringLiteral("gęślą</p>")});
    EXPECT_EQ(selectedText(text, {0, 3}, {0, 6}), QStringLiteral("zaż"));
    EXPECT_EQ(selectedText(text, {2, 5}, {0, 3}), QStringLiteral("zażółć\n\ngęślą"));
    EXPECT_EQ(selectedText(text, {0, 9}, {1, 0}), QStringLiteral("\n"));
    EXPECT_EQ(selectedText(text, {1, 0}, {1, 0}), QString());
    EXPECT_EQ(selectedText(text, {0, 0}, {7, 99}), QStringLiteral("<p>zażółć\n\ngęślą</p>")) << "clamped";
}

} // namespace
