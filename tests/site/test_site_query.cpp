// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteQuery.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct PatternsCase {
    const char *name;
    const char *typed;
    QStringList expected;
};

class PatternsTest : public testing::TestWithParam<PatternsCase>
{
};

} // namespace

TEST_P(PatternsTest, TypedNamesBecomeThePatterns)
{
    EXPECT_EQ(SiteQuery::patternsFrom(QString::fromUtf8(GetParam().typed)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SitePatterns, PatternsTest,
    testing::Values(PatternsCase{"Blanks", "*.htm  *.html", {"*.htm", "*.html"}},
                    PatternsCase{"SemicolonsAndCommas", "*.htm;*.php, *.txt", {"*.htm", "*.php", "*.txt"}},
                    PatternsCase{"TwiceOnce", "*.htm *.htm", {"*.htm"}},
                    PatternsCase{"EmptyGivesTheDefault", "  ", SiteQuery::defaultPatterns()}),
    NamedBy(CaseName::Name()));

TEST(SiteQueryTest, ATextThatCannotMatchSaysWhy)
{
    SiteQuery query;
    EXPECT_FALSE(query.isValid());
    query.text = QStringLiteral("a\nb");
    EXPECT_FALSE(query.isValid());
    query.text = QStringLiteral("(a");
    EXPECT_TRUE(query.isValid());
    query.regex = true;
    EXPECT_FALSE(query.isValid());
    EXPECT_TRUE(query.error().startsWith(QStringLiteral("Błędne wyrażenie regularne")));
    query.text = QStringLiteral("(a)");
    EXPECT_TRUE(query.isValid());
}
