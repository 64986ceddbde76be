// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetDeclaration.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

struct PrescanCase {
    const char *name;
    QByteArray bytes;
    const char *label; // nullptr: no declaration
    std::optional<Set> set;
};

void PrintTo(const PrescanCase &c, std::ostream *os)
{
    *os << c.name;
}

class Prescan : public testing::TestWithParam<PrescanCase>
{
};

const QByteArray Long(1100, 'x');

} // namespace

TEST_P(Prescan, FindsTheDeclarationABrowserFinds)
{
    const PrescanCase &c = GetParam();
    const auto found = CharsetDeclaration::find(QByteArrayView(c.bytes));
    if (!c.label) {
        EXPECT_FALSE(found) << found->label.toStdString();
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->label, QString::fromLatin1(c.label));
    EXPECT_EQ(found->set, c.set);
    // The place it names is where the name stands.
    EXPECT_EQ(c.bytes.mid(found->at, found->length).toLower(), QByteArray(c.label).toLower());
    // Editor text reads as the bytes do.
    const auto inText = CharsetDeclaration::find(QString::fromLatin1(c.bytes.first(qMin(c.bytes.size(), 1024))));
    ASSERT_TRUE(inText);
    EXPECT_EQ(inText->at, found->at);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Prescan,
    testing::Values(
        PrescanCase{"MetaCharset", "<html><head><meta charset=\"utf-8\">", "utf-8", Set::Utf8},
        PrescanCase{"MetaCharsetUnquoted", "<META CHARSET=Windows-1250>", "Windows-1250", Set::Windows1250},
        PrescanCase{"MetaCharsetSingleQuotes", "<meta charset='latin2'/>", "latin2", Set::Iso8859_2},
        PrescanCase{"HttpEquiv",
                    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">",
                    "iso-8859-2", Set::Iso8859_2},
        PrescanCase{"ContentBeforeHttpEquiv",
                    "<meta content='text/html;charset=cp1250' http-equiv='content-type'>", "cp1250",
                    Set::Windows1250},
        PrescanCase{"ContentWithoutHttpEquivIsNone", "<meta content=\"text/html; charset=utf-8\">", nullptr, {}},
        PrescanCase{"ContentQuotedName", "<meta http-equiv=content-type content='text/html; charset=\"utf8\"'>",
                    "utf8", Set::Utf8},
        PrescanCase{"BlanksAroundTheEqualsSign", "<meta charset = \" x-cp1250 \">", "x-cp1250", Set::Windows1250},
        PrescanCase{"FirstAttributeOfANameCounts", "<meta charset=utf-8 charset=iso-8859-2>", "utf-8", Set::Utf8},
        PrescanCase{"FirstMetaCounts", "<meta charset=windows-1250><meta charset=utf-8>", "windows-1250",
                    Set::Windows1250},
        PrescanCase{"SetNotHeldGivesWayToALaterOne", "<meta charset=koi8-r><meta charset=iso_8859-2>",
                    "iso_8859-2", Set::Iso8859_2},
        PrescanCase{"SetNotHeldIsNamedOnly", "<meta charset=\"KOI8-R\">", "KOI8-R", {}},
        PrescanCase{"Utf16MeansUtf8", "<meta charset=utf-16le>", "utf-16le", Set::Utf8},
        PrescanCase{"LongerNameIsAnother", "<meta charset=windows-12500>", "windows-12500", {}},
        PrescanCase{"InAComment", "<!-- <meta charset=utf-8> --><p>", nullptr, {}},
        PrescanCase{"AfterAComment", "<!-- x --><meta charset=utf-8>", "utf-8", Set::Utf8},
        PrescanCase{"ShortestComment", "<!--><meta charset=utf-8>", "utf-8", Set::Utf8},
        PrescanCase{"InAScript", "<script>document.write('<meta charset=utf-8>')</script>", nullptr, {}},
        PrescanCase{"AfterAScript", "<script>var a = 1;</SCRIPT><meta charset=utf-8>", "utf-8", Set::Utf8},
        PrescanCase{"InPreformattedText", "<pre><meta charset=utf-8></pre>", nullptr, {}},
        PrescanCase{"InText", "<p>Write charset=utf-8 in the head.</p>", nullptr, {}},
        PrescanCase{"InAnotherTagsAttribute", "<p title='<meta charset=utf-8>'>", nullptr, {}},
        PrescanCase{"MetaWordOnly", "<metadata charset=utf-8>", nullptr, {}},
        PrescanCase{"PastTheFirstBytes", Long + "<meta charset=utf-8>", nullptr, {}},
        PrescanCase{"CutByTheFirstBytes", QByteArray(1010, 'x') + "<meta charset=utf-8>", nullptr, {}},
        PrescanCase{"XmlDeclaration", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<html>", "windows-1250",
                    Set::Windows1250},
        PrescanCase{"XmlDeclarationNotAtTheStart", " <?xml version=\"1.0\" encoding=\"windows-1250\"?>", nullptr, {}},
        PrescanCase{"XmlDeclarationWithoutEncoding", "<?xml version=\"1.0\"?><meta charset=latin2>", "latin2",
                    Set::Iso8859_2},
        PrescanCase{"Doctype", "<!DOCTYPE html><meta charset=utf-8>", "utf-8", Set::Utf8}),
    NamedBy(CaseName::Name()));

TEST(CharsetDeclaration, LabelsAreReadAsBrowsersReadThem)
{
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u" ISO-8859-2\t"), Set::Iso8859_2);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"l2"), Set::Iso8859_2);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"csisolatin2"), Set::Iso8859_2);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"X-CP1250"), Set::Windows1250);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"unicode-1-1-utf-8"), Set::Utf8);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"iso-8859-1"), std::nullopt);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u"windows-1252"), std::nullopt);
    EXPECT_EQ(CharsetDeclaration::setOfLabel(u""), std::nullopt);
}

TEST(CharsetDeclaration, StatusBarNamesTheDeclaredSetWhenItIsAnother)
{
    EXPECT_EQ(CharsetDeclaration::shownName(CodePage(Set::Iso8859_2), u""), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(CharsetDeclaration::shownName(CodePage(Set::Utf8), u"UTF8"), QStringLiteral("UTF-8"));
    EXPECT_EQ(CharsetDeclaration::shownName(CodePage(Set::Iso8859_2), u"koi8-r"),
              QStringLiteral("ISO-8859-2 (deklaracja: koi8-r)"));
    EXPECT_EQ(CharsetDeclaration::shownName(CodePage(Set::Windows1250), u"iso-8859-2"),
              QStringLiteral("Windows-1250 (deklaracja: iso-8859-2)"));
}

TEST(CharsetDeclaration, FirstBytesOfAUtf8PageHoldFewerCharacters)
{
    const QString text = QString(600, QChar(u'ż')) + QStringLiteral("<meta charset=utf-8>");
    EXPECT_EQ(CharsetDeclaration::prescanLength(text, CodePage(Set::Utf8)), 512);
    EXPECT_EQ(CharsetDeclaration::prescanLength(text, CodePage(Set::Iso8859_2)), 620);
    EXPECT_EQ(CharsetDeclaration::prescanLength(QStringLiteral("\U0001F600ab"), CodePage(Set::Utf8)), 4);
}

TEST(CharsetDeclaration, EditorTextPastTheFirstBytesIsNotRead)
{
    // Handed a whole page, the scan still reads only what the first bytes
    // can hold, however the rest runs.
    EXPECT_FALSE(CharsetDeclaration::find(QString(2000, u'x') + QStringLiteral("<meta charset=utf-8>")));
    const QString page = QStringLiteral("<p title=").repeated(200000) + QStringLiteral("<meta charset=utf-8>");
    EXPECT_FALSE(CharsetDeclaration::find(QStringView(page)));
    EXPECT_TRUE(CharsetDeclaration::find(QStringLiteral("<meta charset=utf-8>") + QString(5000000, u'x')));
}
