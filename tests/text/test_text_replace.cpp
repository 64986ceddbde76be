// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CodePage.h"
#include "text/TextReplace.h"
#include "text/TextScan.h"

#include "DocumentLines.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Qt positions; lines joined by "\n".
struct QueryCase {
    const char *name;
    const char16_t *text;
    const char16_t *needle;
    bool matchCase;
    bool wholeWord;
    bool regex;
    bool backward;
    int from;
    int found;
    int length;
};

void PrintTo(const QueryCase &c, std::ostream *os)
{
    *os << c.name;
}

class QueryTest : public testing::TestWithParam<QueryCase>
{
};

} // namespace

TEST_P(QueryTest, FindsTheMatchInItsDirection)
{
    const QueryCase &c = GetParam();
    const DocumentLines lines(QString::fromUtf16(c.text));
    const auto query = TextScan::Query::make(QString::fromUtf16(c.needle), c.matchCase, c.wholeWord, c.regex);
    const TextScan::Hit hit
        = c.backward ? TextScan::findPrevious(lines, query, c.from) : TextScan::findNext(lines, query, c.from);
    EXPECT_EQ(hit.position, c.found);
    if (hit.found()) {
        EXPECT_EQ(hit.length, c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryTest,
    testing::Values(
        QueryCase{"DownFromThePosition", u"ab ab\nab", u"ab", false, false, false, false, 1, 3, 2},
        QueryCase{"DownIntoALaterLine", u"ab ab\nab", u"ab", false, false, false, false, 4, 6, 2},
        QueryCase{"UpEndsAtThePosition", u"ab ab\nab", u"ab", false, false, false, true, 5, 3, 2},
        QueryCase{"UpSkipsAMatchAcrossThePosition", u"ab ab\nab", u"ab", false, false, false, true, 4, 0, 2},
        QueryCase{"UpIntoAnEarlierLine", u"ab\nxx ab", u"ab", false, false, false, true, 5, 0, 2},
        QueryCase{"UpNothingBefore", u"xx ab", u"ab", false, false, false, true, 3, -1, 0},
        QueryCase{"UpFoldsPolish", u"Żaba żaba", u"ŻABA", false, false, false, true, 9, 5, 4},
        QueryCase{"UpWholeWord", u"word swords", u"word", false, true, false, true, 11, 0, 4},
        QueryCase{"RegexMatchLength", u"a <b> c", u"<[a-z]+>", false, false, true, false, 0, 2, 3},
        QueryCase{"RegexCaseFolded", u"x ŻABA", u"ż\\w+", false, false, true, false, 0, 2, 4},
        QueryCase{"RegexMatchCase", u"Ab ab", u"a\\w", true, false, true, false, 0, 3, 2},
        QueryCase{"RegexLineAnchor", u"ab\nab", u"^ab", false, false, true, false, 1, 3, 2},
        QueryCase{"RegexEmptyMatchesSkipped", u"aab", u"b*", false, false, true, false, 0, 2, 1},
        QueryCase{"RegexWholeWord", u"cat cats", u"cats?", false, true, true, false, 1, 4, 4},
        QueryCase{"RegexUp", u"a1 a2 a3", u"a\\d", false, false, true, true, 7, 3, 2},
        QueryCase{"FaultyRegexFindsNothing", u"a(b", u"(", false, false, true, false, 0, -1, 0}),
    NamedBy(CaseName::Name()));

namespace {

struct ReplaceCase {
    const char *name;
    const char16_t *text;
    const char16_t *needle;
    const char16_t *replacement;
    bool regex;
    int start;
    int end; // -1: the end of the text
    const char16_t *result;
    int count;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplaceTest : public testing::TestWithParam<ReplaceCase>
{
};

} // namespace

TEST_P(ReplaceTest, ReplacesEveryMatchInOneUndoStep)
{
    const ReplaceCase &c = GetParam();
    const QString before = QString::fromUtf16(c.text);
    DocumentLines lines(before);
    QTextDocument &doc = lines.document();
    const auto query = TextScan::Query::make(QString::fromUtf16(c.needle), false, false, c.regex);
    TextReplace::Result result;
    lines.inOneStep([&](const auto &replace) {
        result = TextReplace::replaceAll(lines, query, QString::fromUtf16(c.replacement), replace, c.start, c.end);
    });
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf16(c.result));
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(doc.isUndoAvailable(), c.count > 0);
    // One undo takes every replacement back, and nothing is left to undo.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), before);
    EXPECT_FALSE(doc.isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    testing::Values(
        ReplaceCase{"PlainEverywhere", u"a b a\na", u"a", u"xy", false, 0, -1, u"xy b xy\nxy", 3},
        ReplaceCase{"FoldedCase", u"Ąb ąb", u"ąb", u"x", false, 0, -1, u"x x", 2},
        ReplaceCase{"ReplacementNotSearchedAgain", u"aa", u"a", u"aa", false, 0, -1, u"aaaa", 2},
        ReplaceCase{"WithNothing", u"a-b-c", u"-", u"", false, 0, -1, u"abc", 2},
        ReplaceCase{"InARange", u"a a a a", u"a", u"b", false, 2, 5, u"a b b a", 2},
        ReplaceCase{"RangeEndsInsideAMatch", u"ab ab", u"ab", u"x", false, 0, 4, u"x ab", 1},
        ReplaceCase{"RegexGroups", u"<b>x</b>", u"<(/?)b>", u"<\\1strong>", true, 0, -1,
                    u"<strong>x</strong>", 2},
        ReplaceCase{"RegexWholeMatchAndBackslash", u"a1 b2", u"[a-z]\\d", u"\\0\\\\", true, 0, -1,
                    u"a1\\ b2\\", 2},
        ReplaceCase{"NothingToReplace", u"abc", u"z", u"y", false, 0, -1, u"abc", 0}),
    NamedBy(CaseName::Name()));

TEST(ReplaceAll, HundredsOfLinesAreOneUndoStep)
{
    QString text;
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("<P>word word</P>\n");
    DocumentLines lines(text);
    QTextDocument &doc = lines.document();
    const auto query = TextScan::Query::make(QStringLiteral("word"), true, true, false);
    lines.inOneStep([&](const auto &replace) {
        EXPECT_EQ(TextReplace::replaceAll(lines, query, QStringLiteral("słowo"), replace).count, 1000);
    });
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), text);
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(FoldCase, PolishCapitalsFoldInEverySet)
{
    // Each set's bytes of "ĄĆĘŁŃÓŚŹŻ", shown as the set shows them, fold
    // into the small letters as that set shows them.
    const QString capitals = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    const QString small = QStringLiteral("ąćęłńóśźż");
    for (const CodePage page : {CodePage(CodePage::Set::Iso8859_2), CodePage(CodePage::Set::Windows1250),
                                CodePage(CodePage::Set::Utf8)}) {
        const QString shownCapitals = page.decode(page.encode(capitals));
        const QString shownSmall = page.decode(page.encode(small));
        ASSERT_EQ(shownCapitals.size(), 9) << page.name().toStdString();
        for (qsizetype i = 0; i < 9; ++i)
            EXPECT_EQ(TextScan::foldCase(shownCapitals[i]), shownSmall[i]) << page.name().toStdString() << i;
        EXPECT_EQ(TextScan::indexIn(shownCapitals, shownSmall, 0, false, false), 0);
        EXPECT_EQ(TextScan::indexIn(shownCapitals, shownSmall, 0, true, false), -1);
    }
}

TEST(WordChar, LettersDigitsAndUnderscore)
{
    for (const char16_t c : {u'a', u'Z', u'0', u'_', u'ż', u'Ł'})
        EXPECT_TRUE(TextScan::isWordChar(QChar(c))) << int(c);
    for (const char16_t c : {u' ', u'-', u'<', u'.', u'\u00B1', u'\u00A0'})
        EXPECT_FALSE(TextScan::isWordChar(QChar(c))) << int(c);
}
