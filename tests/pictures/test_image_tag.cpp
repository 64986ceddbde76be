// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ImageTag.h"
#include "pictures/PictureSource.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The tag before and after WIDTH 40 and HEIGHT 30 are written into it.
struct RewriteCase {
    const char *name;
    const char16_t *before;
    const char16_t *after;
};

void PrintTo(const RewriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class Rewrites : public testing::TestWithParam<RewriteCase>
{
};

TEST_P(Rewrites, WriteTheSizeKeepingEveryOtherCharacter)
{
    const QString before = QString::fromUtf16(GetParam().before);
    const QList<ImageTag::Edit> edits = ImageTag::sizeEdits(before, 40, 30);
    EXPECT_EQ(ImageTag::applied(before, edits), QString::fromUtf16(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Rewrites,
    testing::Values(
        RewriteCase{"UpperAddedAfterSrc", u"<IMG SRC=\"a.png\" ALT=\"x\">",
                    u"<IMG SRC=\"a.png\" WIDTH=\"40\" HEIGHT=\"30\" ALT=\"x\">"},
        RewriteCase{"LowerAddedAfterSrc", u"<img src=\"a.png\">", u"<img src=\"a.png\" width=\"40\" height=\"30\">"},
        RewriteCase{"MixedCaseCapitalised", u"<Img Src=a.png>", u"<Img Src=a.png Width=\"40\" Height=\"30\">"},
        RewriteCase{"ValuesReplacedInAnyQuotes", u"<IMG SRC='a.png' width=10 HEIGHT='5' ALT=\"x\">",
                    u"<IMG SRC='a.png' width=\"40\" HEIGHT=\"30\" ALT=\"x\">"},
        RewriteCase{"ValuesReplacedWhereTheyStand", u"<img width = \"1\" src=\"a.png\" alt=\"b\" Height=2>",
                    u"<img width = \"40\" src=\"a.png\" alt=\"b\" Height=\"30\">"},
        RewriteCase{"OneReplacedOneAdded", u"<IMG HEIGHT=\"7\" SRC=\"a.png\">",
                    u"<IMG HEIGHT=\"30\" SRC=\"a.png\" WIDTH=\"40\">"},
        RewriteCase{"NameWithoutValue", u"<IMG WIDTH SRC=\"a.png\">",
                    u"<IMG WIDTH=\"40\" SRC=\"a.png\" HEIGHT=\"30\">"},
        RewriteCase{"XhtmlSelfClosed", u"<img src=\"a.png\" />", u"<img src=\"a.png\" width=\"40\" height=\"30\" />"},
        RewriteCase{"XhtmlSizesThere", u"<img width=\"1\" height=\"2\" src=\"a.png\"/>",
                    u"<img width=\"40\" height=\"30\" src=\"a.png\"/>"},
        RewriteCase{"NoSrcAddedAtTheEnd", u"<IMG ALT=\"x\"  >", u"<IMG ALT=\"x\" WIDTH=\"40\" HEIGHT=\"30\"  >"},
        RewriteCase{"UnquotedValueBeforeTheSlash", u"<img alt=a/>", u"<img alt=a/ width=\"40\" height=\"30\">"},
        RewriteCase{"OverLines", u"<IMG\r\n  SRC=\"a.png\"\r\n  WIDTH='1'>",
                    u"<IMG\r\n  SRC=\"a.png\" HEIGHT=\"30\"\r\n  WIDTH=\"40\">"},
        RewriteCase{"QuotedAngleKept", u"<img alt=\"a > b\" src=\"ą.png\">",
                    u"<img alt=\"a > b\" src=\"ą.png\" width=\"40\" height=\"30\">"},
        RewriteCase{"WidthInAnotherValueIsNoWidth", u"<img alt=\"width=5\" src=a.png>",
                    u"<img alt=\"width=5\" src=a.png width=\"40\" height=\"30\">"}),
    NamedBy(CaseName::Name()));

// A caret (at '|') in a stretch of page and the tag found around it.
struct AroundCase {
    const char *name;
    const char16_t *text;
    const char16_t *found; // nullptr: none
};

void PrintTo(const AroundCase &c, std::ostream *os)
{
    *os << c.name;
}

class Around : public testing::TestWithParam<AroundCase>
{
};

TEST_P(Around, FindsTheImageTagThatHoldsTheCaret)
{
    QString text = QString::fromUtf16(GetParam().text);
    const int caret = int(text.indexOf(u'|'));
    ASSERT_GE(caret, 0);
    text.remove(caret, 1);
    const auto tag = ImageTag::around(text, caret);
    if (!GetParam().found) {
        EXPECT_FALSE(tag) << text.mid(tag->start, tag->end - tag->start).toStdString();
        return;
    }
    ASSERT_TRUE(tag);
    EXPECT_EQ(text.mid(tag->start, tag->end - tag->start), QString::fromUtf16(GetParam().found));
}

INSTANTIATE_TEST_SUITE_P(
    Carets, Around,
    testing::Values(
        AroundCase{"InTheName", u"<p><I|MG SRC=\"a.png\"></p>", u"<IMG SRC=\"a.png\">"},
        AroundCase{"InTheValue", u"<p>x<img src=\"a|.png\" alt='y'>", u"<img src=\"a.png\" alt='y'>"},
        AroundCase{"RightAfterIt", u"<img src=a.png>|text", u"<img src=a.png>"},
        AroundCase{"RightBeforeIt", u"text|<img src=a.png>", u"<img src=a.png>"},
        AroundCase{"BetweenTwoTheFirst", u"<img src=a.png>|<img src=b.png>", u"<img src=a.png>"},
        AroundCase{"BeforeTheQuotedAngle", u"<img alt=\"a > b\" sr|c=a.png>", u"<img alt=\"a > b\" src=a.png>"},
        AroundCase{"OverLines", u"<IMG\r\n SRC=\"a.png\"\r\n ALT=|x>", u"<IMG\r\n SRC=\"a.png\"\r\n ALT=x>"},
        AroundCase{"AfterAnotherTag", u"<b><img src=a.png|></b>", u"<img src=a.png>"},
        AroundCase{"InText", u"<img src=a.png> te|xt <img src=b.png>", nullptr},
        AroundCase{"InAnotherTag", u"<imgs src=a.|png>", nullptr},
        AroundCase{"InAComment", u"<!-- <img src=a|.png> -->", nullptr},
        AroundCase{"InAScript", u"<script>s = '<img src=a|.png>';</script>", nullptr},
        AroundCase{"InAnEndTag", u"</im|g>", nullptr},
        AroundCase{"NotClosed", u"<img src=\"a.png\" al|t=x", nullptr},
        AroundCase{"CutByAnotherTag", u"<img src=a|.png <b>", nullptr}),
    NamedBy(CaseName::Name()));

TEST(ImageSource, IsTheFirstSrcUnquotedWithReferencesDecoded)
{
    EXPECT_EQ(ImageTag::source(u"<IMG SRC=\"a&amp;b&#32;c&#x41;&nbsp;.png\">"), QStringLiteral("a&b cA&nbsp;.png"));
    EXPECT_EQ(ImageTag::source(u"<img alt='x' src=a.png src=b.png>"), QStringLiteral("a.png"));
    EXPECT_EQ(ImageTag::source(u"<img Src='it\"s.png'>"), QStringLiteral("it\"s.png"));
    EXPECT_EQ(ImageTag::source(u"<img src>"), std::nullopt);
    EXPECT_EQ(ImageTag::source(u"<img alt=\"src=a.png\">"), std::nullopt);
}

TEST(ImageCaret, MovesWithTheTextBeforeIt)
{
    const QList<ImageTag::Edit> edits{{5, 2, QStringLiteral("\"40\"")}, {10, 0, QStringLiteral(" H=\"3\"")}};
    EXPECT_EQ(ImageTag::movedCaret(3, edits), 3);
    EXPECT_EQ(ImageTag::movedCaret(6, edits), 9);
    EXPECT_EQ(ImageTag::movedCaret(8, edits), 10);
    EXPECT_EQ(ImageTag::movedCaret(12, edits), 20);
}

// An SRC and the page's file, and the picture's path or the error's cause.
struct SourceCase {
    const char *name;
    const char16_t *src;
    const char16_t *document;
    const char16_t *path; // nullptr: refused with cause
    PictureError::Cause cause = PictureError::Cause::NotInTag;
};

void PrintTo(const SourceCase &c, std::ostream *os)
{
    *os << c.name;
}

class Sources : public testing::TestWithParam<SourceCase>
{
};

TEST_P(Sources, NameALocalFile)
{
    const SourceCase &c = GetParam();
    const auto path = PictureSource::path(QString::fromUtf16(c.src), QString::fromUtf16(c.document));
    if (c.path) {
        ASSERT_TRUE(path.ok()) << path.error().message().toStdString();
        EXPECT_EQ(path.value(), QString::fromUtf16(c.path));
    } else {
        ASSERT_FALSE(path.ok()) << path.value().toStdString();
        EXPECT_EQ(path.error().cause, c.cause);
    }
}

using Cause = PictureError::Cause;

INSTANTIATE_TEST_SUITE_P(
    Sources, Sources,
    testing::Values(
        SourceCase{"Relative", u"img/a.png", u"/site/page.htm", u"/site/img/a.png"},
        SourceCase{"RelativeUp", u"../a.png", u"/site/sub/page.htm", u"/site/a.png"},
        SourceCase{"Escaped", u"moje%20zdj%C4%99cie.png?v=2#x", u"/site/page.htm", u"/site/moje zdjęcie.png"},
        SourceCase{"Absolute", u" /pics/a.png ", u"", u"/pics/a.png"},
        SourceCase{"FileUrl", u"file:///pics/a%20b.png", u"", u"/pics/a b.png"},
        SourceCase{"FileUrlOfLocalhost", u"FILE://localhost/pics/a.png", u"", u"/pics/a.png"},
        SourceCase{"FileUrlOfAnotherHost", u"file://server/pics/a.png", u"", nullptr, Cause::Remote},
        SourceCase{"Http", u"http://example.com/a.png", u"/site/page.htm", nullptr, Cause::Remote},
        SourceCase{"SchemeRelative", u"//example.com/a.png", u"/site/page.htm", nullptr, Cause::Remote},
        SourceCase{"Data", u"data:image/png;base64,AAAA", u"/site/page.htm", nullptr, Cause::Remote},
        SourceCase{"RelativeOnAnUntitledPage", u"a.png", u"", nullptr, Cause::Untitled},
        SourceCase{"Empty", u"  ", u"/site/page.htm", nullptr, Cause::NoSource}),
    NamedBy(CaseName::Name()));

} // namespace
