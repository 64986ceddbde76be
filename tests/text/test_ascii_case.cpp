// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/AsciiCase.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(AsciiCase, TouchesAsciiLettersOnly)
{
    EXPECT_EQ(AsciiCase::upper(u"<head>ąb"), QStringLiteral("<HEAD>ąB"));
    EXPECT_EQ(AsciiCase::lower(u"AĄ"), QStringLiteral("aĄ"));
    EXPECT_EQ(AsciiCase::lower(u'['), u'[');
    EXPECT_EQ(AsciiCase::upper(u'`'), u'`');
    EXPECT_TRUE(AsciiCase::equal(u"Content-Type", u"content-TYPE"));
    EXPECT_FALSE(AsciiCase::equal(u"Ą", u"ą"));
    EXPECT_FALSE(AsciiCase::equal(u"ab", u"abc"));
}

TEST(AsciiCase, StartsWithIgnoresCase)
{
    EXPECT_TRUE(AsciiCase::startsWith(u"x<HeAd>", 1, QLatin1StringView("<head>")));
    EXPECT_TRUE(AsciiCase::startsWith(u"<head>", 0, QLatin1StringView("<HEAD>")));
    EXPECT_FALSE(AsciiCase::startsWith(u"<hea", 0, QLatin1StringView("<head>")));
    EXPECT_FALSE(AsciiCase::startsWith(u"<head>", -1, QLatin1StringView("<")));
    EXPECT_TRUE(AsciiCase::startsWith(QByteArrayView("<META x"), 0, QByteArrayView("<meta")));
    EXPECT_FALSE(AsciiCase::startsWith(QByteArrayView("<MET"), 0, QByteArrayView("<meta")));
}

namespace {

struct FindCase {
    const char *name;
    const char16_t *text;
    const char *needle;
    qsizetype from;
    qsizetype at;
};

void PrintTo(const FindCase &c, std::ostream *os)
{
    *os << c.name;
}

class AsciiCaseIndex : public testing::TestWithParam<FindCase>
{
};

} // namespace

TEST_P(AsciiCaseIndex, FindsTheNeedleInAnyCase)
{
    const FindCase &c = GetParam();
    EXPECT_EQ(AsciiCase::indexOf(c.text, QLatin1StringView(c.needle), c.from), c.at);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AsciiCaseIndex,
    testing::Values(FindCase{"AnchoredOnTheSign", u"<meta CHARSET=ISO-8859-2>", "charset=iso-8859-2", 0, 6},
                    FindCase{"AnchoredOnTheBracket", u"x <HEAD>", "<head>", 0, 2},
                    FindCase{"LettersOnly", u"aXbHEADc", "head", 0, 3},
                    FindCase{"FromPastTheFirst", u"<head><HEAD>", "<head>", 1, 6},
                    FindCase{"AnchorTooNearTheEnd", u"abc=", "c=d", 0, -1},
                    FindCase{"AnchorWithTheWrongLetters", u"xy= ab=", "ab=", 0, 4},
                    FindCase{"Missing", u"<hea>", "<head>", 0, -1},
                    FindCase{"EmptyNeedle", u"abc", "", 2, 2},
                    FindCase{"PolishLetterIsNotFolded", u"Ą=", "ą=", 0, -1}),
    NamedBy(CaseName::Name()));
