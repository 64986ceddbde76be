#include "engine/CodePage.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

// Checks how CodePage turns the bytes of a page into editor text and back, for ISO-8859-2,
// Windows-1250 and UTF-8. Decode and encode must undo each other, so that bytes survive being
// loaded and saved. Pasted text takes a separate road, toEditorText, because it may bring
// characters the page cannot hold: an 8-bit page turns those into numeric references, while a
// UTF-8 page keeps them as themselves. A UTF-8 page also holds bytes that form no character as
// stray byte marks. The parameterized suites run one body over a table of sets or bytes, and the
// plain tests cover where the sets differ.
std::string setName(const testing::TestParamInfo<Set> &info)
{
    // Anything but Windows1250 gets the ISO name, so a third set in the suite needs a branch here:
    // GoogleTest rejects two cases with the same name. The names from CodePage::name() would not
    // do, as a hyphen is not allowed in a case name.
    return info.param == Set::Windows1250 ? "Windows1250" : "Iso8859_2";
}

class EverySet : public testing::TestWithParam<Set>
{
};

} // namespace

TEST_P(EverySet, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const CodePage page(GetParam());
    const QString text = page.decode(all);
    // One UTF-16 unit per byte is the rule for the 8-bit sets, even for bytes the set gives no
    // letter.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(page.encode(text), all);
    // Text that came from the page holds only characters with a byte, so the paste road must find
    // nothing to replace.
    EXPECT_EQ(page.toEditorText(text), text);
}

TEST_P(EverySet, CharacterWithoutByteBecomesReference)
{
    const CodePage page(GetParam());
    // U+00E0 is 224 in decimal, and neither set has a byte for it.
    EXPECT_EQ(page.toEditorText(u"a\u00E0b"), QStringLiteral("a&#224;b"));
    EXPECT_EQ(page.encode(u"\u00E0"), QByteArray("&#224;"));
    // A character outside the basic plane is one reference, not two.
    EXPECT_EQ(page.toEditorText(QString::fromUtf8("\xF0\x9F\x98\x80")), QStringLiteral("&#128512;"));
}

TEST_P(EverySet, SeparatorsBecomeLineBreaks)
{
    EXPECT_EQ(CodePage(GetParam()).toEditorText(u"a\u2028b\u2029c"), QStringLiteral("a\nb\nc"));
}

// UTF-8 is not in this list: it has no single character for each upper byte of a longer sequence,
// and it writes U+00E0 as itself, not as a reference.
INSTANTIATE_TEST_SUITE_P(Sets, EverySet, testing::Values(Set::Iso8859_2, Set::Windows1250), setName);

namespace {

// One byte of one set and the character it must show as. The test looks the pair up in both
// directions, so a table that is right only for decoding still fails.
struct ByteCase {
    Set set;
    int byte;
    char16_t shown;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// ByteCase. Byte 0xB9 of Windows-1250 prints as "Windows-1250 0xB9"; only the digits are
// upper-cased, not the prefix.
void PrintTo(const ByteCase &c, std::ostream *os)
{
    *os << CodePage(c.set).name().toStdString() << " 0x"
        << QString::number(c.byte, 16).toUpper().toStdString();
}

class CodePageBytes : public testing::TestWithParam<ByteCase>
{
};

} // namespace

TEST_P(CodePageBytes, ByteShowsAsItsCharacter)
{
    const ByteCase c = GetParam();
    const CodePage page(c.set);
    EXPECT_EQ(page.charForByte(uchar(c.byte)), QChar(c.shown));
    EXPECT_EQ(page.byteForChar(QChar(c.shown)), c.byte);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1250, CodePageBytes,
    testing::Values(ByteCase{Set::Windows1250, 0x41, u'A'}, ByteCase{Set::Windows1250, 0xB9, u'ą'},
                    ByteCase{Set::Windows1250, 0xB1, u'±'}, ByteCase{Set::Windows1250, 0x9C, u'ś'},
                    ByteCase{Set::Windows1250, 0xA0, u'\u00A0'},
                    ByteCase{Set::Windows1250, 0x81, u'\u0081'},
                    ByteCase{Set::Windows1250, 0x98, u'\u0098'},
                    ByteCase{Set::Windows1250, 0x80, u'€'}, ByteCase{Set::Windows1250, 0xFF, u'˙'}));

INSTANTIATE_TEST_SUITE_P(
    Iso8859_2, CodePageBytes,
    testing::Values(ByteCase{Set::Iso8859_2, 0x41, u'A'}, ByteCase{Set::Iso8859_2, 0xB1, u'ą'},
                    ByteCase{Set::Iso8859_2, 0xA1, u'Ą'}, ByteCase{Set::Iso8859_2, 0xB6, u'ś'},
                    ByteCase{Set::Iso8859_2, 0xA6, u'Ś'}, ByteCase{Set::Iso8859_2, 0xBC, u'ź'},
                    ByteCase{Set::Iso8859_2, 0xAC, u'Ź'}, ByteCase{Set::Iso8859_2, 0xEA, u'ę'},
                    ByteCase{Set::Iso8859_2, 0xA0, u'\u00A0'},
                    ByteCase{Set::Iso8859_2, 0x80, u'\u0080'},
                    ByteCase{Set::Iso8859_2, 0x85, u'\u0085'},
                    ByteCase{Set::Iso8859_2, 0x9F, u'\u009F'}, ByteCase{Set::Iso8859_2, 0xFF, u'˙'}));

TEST(CodePage, CharactersOnlyTheOtherSetHoldsBecomeReferences)
{
    // € is U+20AC, 8364 in decimal, and ± is U+00B1, 177. Windows-1250 holds them at 0x80 and
    // 0xB1, so there they stay.
    EXPECT_EQ(CodePage(Set::Iso8859_2).toEditorText(u"€±"), QStringLiteral("&#8364;&#177;"));
    EXPECT_EQ(CodePage(Set::Windows1250).toEditorText(u"€±"), QStringLiteral("€±"));
}

TEST(CodePage, NamesForTheStatusBar)
{
    EXPECT_EQ(CodePage().name(), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(CodePage(Set::Windows1250).name(), QStringLiteral("Windows-1250"));
}

namespace {

struct DocumentCase {
    const char *name;
    QByteArray bytes;
    Set set;
};

void PrintTo(const DocumentCase &c, std::ostream *os)
{
    *os << c.name;
}

class DocumentSet : public testing::TestWithParam<DocumentCase>
{
};

std::string documentName(const testing::TestParamInfo<DocumentCase> &info)
{
    return info.param.name;
}

} // namespace

TEST_P(DocumentSet, IsChosenFromTheBytes)
{
    EXPECT_EQ(CodePage::forDocument(GetParam().bytes).set(), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentSet,
    testing::Values(
        DocumentCase{"Empty", "", Set::Iso8859_2},
        DocumentCase{"PlainAscii", "<P>abc</P>", Set::Iso8859_2},
        DocumentCase{"DeclaresIso",
                     "<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">\xB9",
                     Set::Iso8859_2},
        DocumentCase{"DeclaresWindows",
                     "<META content=\"text/html; CHARSET=Windows-1250\">\xB1", Set::Windows1250},
        DocumentCase{"DeclaresWindowsInHtml5Form", "<meta charset=\"windows-1250\">",
                     Set::Windows1250},
        DocumentCase{"BlanksAroundTheEqualsSign", "charset = 'windows-1250'", Set::Windows1250},
        DocumentCase{"FirstDeclarationWins", "charset=windows-1250 charset=iso-8859-2",
                     Set::Windows1250},
        DocumentCase{"OtherDeclarationCountsAsNone", "charset=koi8-r \xB9", Set::Windows1250},
        DocumentCase{"LongerNameIsAnother", "charset=windows-12500 \xB1", Set::Iso8859_2},
        DocumentCase{"WindowsOnlyLetters", "\x8C\x8F\x9C\x9F\xA5\xB9", Set::Windows1250},
        DocumentCase{"OneWindowsOnlyLetter", "za\x9F\xE6", Set::Windows1250},
        DocumentCase{"IsoOnlyLetters", "\xA1\xA6\xAC\xB1\xB6\xBC", Set::Iso8859_2},
        DocumentCase{"BothFormsMeanIso", "\xB9\xB1", Set::Iso8859_2},
        DocumentCase{"SharedLettersMeanIso", "\xEA\xE6\xB3\xF1\xF3\xBF\xAF", Set::Iso8859_2},
        DocumentCase{"DeclarationCutShort", "abc charset", Set::Iso8859_2}),
    documentName);
