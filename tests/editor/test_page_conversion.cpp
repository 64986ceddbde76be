// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetGuess.h"
#include "editor/PageConversion.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

const QString Meta = QStringLiteral("    <META http-equiv=\"content-type\" content=\"text/html; charset=");

struct ConversionCase {
    const char *name;
    QByteArray page; // the file's bytes, opened in the set they choose
    Set to;
    QByteArray written; // what the next save writes
};

void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

class PageConversionTest : public EditorFixture
{
protected:
    void open(const QByteArray &bytes)
    {
        const CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes);
        QByteArrayView content(bytes);
        if (choice.page.byteOrderMark())
            content = content.sliced(3);
        edit.loadText(choice.page.decode(content), choice.page, choice.declared);
    }
    QByteArray bytes() const { return edit.codePage().encode(text()); }
};

class Conversions : public PageConversionTest, public testing::WithParamInterface<ConversionCase>
{
};

} // namespace

// The page is converted in one undo step: undone, text and set are what they
// were, and redone, what the conversion made.
TEST_P(Conversions, WriteThePageInTheNewSetAsOneUndoStep)
{
    const ConversionCase &c = GetParam();
    open(c.page);
    const CodePage before = edit.codePage();
    const QString textBefore = text();
    PageConversion::convert(edit, c.to);
    EXPECT_EQ(edit.codePage().set(), c.to);
    EXPECT_EQ(bytes(), c.written);
    // Opened again, the bytes choose the set they were written in.
    EXPECT_EQ(CharsetGuess::forDocument(bytes()).page.set(), c.to);
    edit.undo();
    EXPECT_EQ(text(), textBefore);
    EXPECT_EQ(edit.codePage(), before);
    edit.redo();
    EXPECT_EQ(bytes(), c.written);
    EXPECT_EQ(edit.codePage().set(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Conversions,
    testing::Values(
        ConversionCase{"EditorsMetaToUtf8",
                       "<HTML><HEAD>\r\n" + Meta.toLatin1() + "iso-8859-2\">\r\n</HEAD>\xB1\xB6</HTML>", Set::Utf8,
                       "<HTML><HEAD>\r\n" + Meta.toLatin1() + "utf-8\">\r\n</HEAD>\xC4\x85\xC5\x9B</HTML>"},
        ConversionCase{"MetaCharsetToUtf8", "<meta charset=\"windows-1250\"><p>\x9C\x84\x94</p>", Set::Utf8,
                       "<meta charset=\"utf-8\"><p>\xC5\x9B\xE2\x80\x9E\xE2\x80\x9D</p>"},
        ConversionCase{"XmlDeclarationToUtf8", "<?xml version=\"1.0\" encoding='latin2'?><p>\xBF</p>", Set::Utf8,
                       "<?xml version=\"1.0\" encoding='utf-8'?><p>\xC5\xBC</p>"},
        ConversionCase{"NoDeclarationGetsOneAfterTheHead", "<html><head><title>\xA3</title></head></html>",
                       Set::Utf8,
                       "<html><head>\r\n" + Meta.toLatin1() + "utf-8\"><title>\xC5\x81</title></head></html>"},
        ConversionCase{"NoHeadNoDeclaration", "<p>\xF3</p>", Set::Utf8, "<p>\xC3\xB3</p>"},
        ConversionCase{"ReferencesStay", "<meta charset=latin2><p>&#8364; &amp; \xB1</p>", Set::Utf8,
                       "<meta charset=utf-8><p>&#8364; &amp; \xC4\x85</p>"},
        ConversionCase{"UndeclaredSetNamedAgain", "<meta charset=koi8-r><p>\xB1\xB6</p>", Set::Utf8,
                       "<meta charset=utf-8><p>\xC4\x85\xC5\x9B</p>"},
        ConversionCase{"Utf8ToIsoWritesReferences",
                       "<meta charset=\"utf-8\"><p>\xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC \xF0\x9F\x98\x80</p>",
                       Set::Iso8859_2, "<meta charset=\"iso-8859-2\"><p>\xBF\xF3\xB3w &#8364; &#128512;</p>"},
        ConversionCase{"Utf8ToIsoKeepsInvalidBytes", "<meta charset=utf-8><p>\xC5\xBC\xB9\xC5</p>",
                       Set::Iso8859_2, "<meta charset=iso-8859-2><p>\xBF\xB9\xC5</p>"},
        ConversionCase{"WindowsToIso", "<meta charset=cp1250><p>\x84\x9C\x94 \x96</p>", Set::Iso8859_2,
                       "<meta charset=iso-8859-2><p>&#8222;\xB6&#8221; &#8211;</p>"},
        ConversionCase{"ByteOrderMarkGoes", "\xEF\xBB\xBF<p>\xC5\xBC</p>", Set::Iso8859_2, "<p>\xBF</p>"}),
    NamedBy(CaseName::Name()));

TEST_F(PageConversionTest, InvalidBytesOfAUtf8PageStayWhenConvertedToUtf8)
{
    open("<meta charset=utf-8><p>\xC5\xBC\xB9</p>");
    PageConversion::convert(edit, Set::Utf8);
    EXPECT_EQ(bytes(), QByteArray("<meta charset=utf-8><p>\xC5\xBC\xB9</p>"));
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST_F(PageConversionTest, StatusBarNamesTheNewSet)
{
    open("<meta charset=koi8-r><p>w\xB1s</p>");
    QSignalSpy shown(&edit, &THTMLCodeEdit::characterSetShown);
    PageConversion::convert(edit, Set::Utf8);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().at(0).toString(), QStringLiteral("UTF-8"));
    edit.undo();
    EXPECT_EQ(shown.last().at(0).toString(), QStringLiteral("ISO-8859-2 (deklaracja: koi8-r)"));
}

TEST_F(PageConversionTest, CaretKeepsItsPlaceInTheText)
{
    open("<html><head></head><body>w\xB1s</body></html>");
    caretAt(25);
    PageConversion::convert(edit, Set::Utf8);
    EXPECT_EQ(text().mid(selStart() - 6, 6), QStringLiteral("<body>"));
}

TEST(PageConversionLine, NamesTheSet)
{
    EXPECT_EQ(PageConversion::declarationLine(Set::Utf8),
              QStringLiteral("    <META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"));
    EXPECT_EQ(PageConversion::labelOf(Set::Windows1250), QStringLiteral("windows-1250"));
}

