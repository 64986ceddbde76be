// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CodePage.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

class EverySet : public testing::TestWithParam<Set>
{
};

} // namespace

TEST_P(EverySet, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const CodePage page(GetParam());
    const QString text = page.decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(page.encode(text), all);
    EXPECT_EQ(page.toEditorText(text), text);
}

TEST_P(EverySet, CharacterWithoutByteBecomesReference)
{
    const CodePage page(GetParam());
    EXPECT_EQ(page.toEditorText(u"a\u00E0b"), QStringLiteral("a&#224;b"));
    EXPECT_EQ(page.encode(u"\u00E0"), QByteArray("&#224;"));
    // A character outside the basic plane is one reference, not two.
    EXPECT_EQ(page.toEditorText(QString::fromUtf8("\xF0\x9F\x98\x80")), QStringLiteral("&#128512;"));
}

TEST_P(EverySet, SeparatorsBecomeLineBreaks)
{
    EXPECT_EQ(CodePage(GetParam()).toEditorText(u"a\u2028b\u2029c"), QStringLiteral("a\nb\nc"));
}

// Runs of ASCII go through in blocks: a byte of the upper half, or a
// character that needs a reference, at every place of a run before, on and
// after a block's edge is still converted as itself.
TEST_P(EverySet, OddCharacterAnywhereInAnAsciiRun)
{
    const CodePage page(GetParam());
    for (const uchar odd : {uchar(0x80), uchar(0xB1), uchar(0xFF)}) {
        for (int length : {15, 16, 17, 31, 32, 33, 40}) {
            for (int at = 0; at < length; ++at) {
                QByteArray bytes(length, 'a');
                bytes[at] = char(odd);
                QString expected(length, u'a');
                expected[at] = page.charForByte(odd);
                const QString text = page.decode(bytes);
                ASSERT_EQ(text, expected) << int(odd) << " at " << at << " of " << length;
                ASSERT_EQ(page.encode(text), bytes) << int(odd) << " at " << at << " of " << length;
            }
        }
    }
    for (int length : {16, 17, 33}) {
        for (int at = 0; at < length; ++at) {
            QString text(length, u'x');
            text[at] = QChar(0x3A9); // no byte in either set
            const QByteArray expected = QByteArray(at, 'x') + "&#937;" + QByteArray(length - at - 1, 'x');
            ASSERT_EQ(page.encode(text), expected) << "at " << at << " of " << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, EverySet, testing::Values(Set::Iso8859_2, Set::Windows1250), NamedBy(CaseName::Is<Set::Windows1250>{"Windows1250", "Iso8859_2"}));

namespace {

struct ByteCase {
    Set set;
    int byte;
    char16_t shown;
};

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
                    ByteCase{Set::Windows1250, 0x80, u'€'}, ByteCase{Set::Windows1250, 0xFF, u'˙'}),
    PrintedName());

INSTANTIATE_TEST_SUITE_P(
    Iso8859_2, CodePageBytes,
    testing::Values(ByteCase{Set::Iso8859_2, 0x41, u'A'}, ByteCase{Set::Iso8859_2, 0xB1, u'ą'},
                    ByteCase{Set::Iso8859_2, 0xA1, u'Ą'}, ByteCase{Set::Iso8859_2, 0xB6, u'ś'},
                    ByteCase{Set::Iso8859_2, 0xA6, u'Ś'}, ByteCase{Set::Iso8859_2, 0xBC, u'ź'},
                    ByteCase{Set::Iso8859_2, 0xAC, u'Ź'}, ByteCase{Set::Iso8859_2, 0xEA, u'ę'},
                    ByteCase{Set::Iso8859_2, 0xA0, u'\u00A0'},
                    ByteCase{Set::Iso8859_2, 0x80, u'\u0080'},
                    ByteCase{Set::Iso8859_2, 0x85, u'\u0085'},
                    ByteCase{Set::Iso8859_2, 0x9F, u'\u009F'}, ByteCase{Set::Iso8859_2, 0xFF, u'˙'}),
    PrintedName());

TEST(CodePage, CharactersOnlyTheOtherSetHoldsBecomeReferences)
{
    EXPECT_EQ(CodePage(Set::Iso8859_2).toEditorText(u"€±"), QStringLiteral("&#8364;&#177;"));
    EXPECT_EQ(CodePage(Set::Windows1250).toEditorText(u"€±"), QStringLiteral("€±"));
}

TEST(CodePage, NamesForTheStatusBar)
{
    EXPECT_EQ(CodePage().name(), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(CodePage(Set::Windows1250).name(), QStringLiteral("Windows-1250"));
    EXPECT_EQ(CodePage(Set::Utf8).name(), QStringLiteral("UTF-8"));
    EXPECT_EQ(CodePage(Set::Utf8, true).name(), QStringLiteral("UTF-8"));
}

TEST(CodePage, OnlyAUtf8PageKeepsAByteOrderMark)
{
    EXPECT_TRUE(CodePage(Set::Utf8, true).byteOrderMark());
    EXPECT_FALSE(CodePage(Set::Iso8859_2, true).byteOrderMark());
}

TEST(CodePage, FindsTheFirstCharacterItDoesNotHold)
{
    EXPECT_EQ(CodePage(Set::Windows1250).firstUnheld(u"ąś\u0080"), 2);
    EXPECT_TRUE(CodePage(Set::Iso8859_2).holds(u"ąś\u0080"));
    EXPECT_EQ(CodePage(Set::Windows1250).firstUnheld(u"ab\u0080"), 2);
    EXPECT_EQ(CodePage(Set::Windows1250).firstUnheld(u"€\u0081"), -1);
    EXPECT_EQ(CodePage(Set::Iso8859_2).firstUnheld(u"€"), 0);
    EXPECT_TRUE(CodePage(Set::Utf8).holds(u"€\U0001F600\u0080"));
    EXPECT_EQ(CodePage(Set::Utf8).firstUnheld(QString(QChar(0xD800))), 0);
    EXPECT_TRUE(CodePage(Set::Utf8).holds(QString(CodePage::strayByteMark(0xB9))));
}

namespace {

// Bytes of a UTF-8 page and the editor text that holds them: the page's
// characters, and a stray byte mark for each byte that is not part of a
// well-formed character or that the editor could not hold as itself.
struct Utf8Case {
    const char *name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const Utf8Case &c, std::ostream *os)
{
    *os << c.name;
}

QString marks(std::initializer_list<uchar> bytes)
{
    QString text;
    for (uchar b : bytes)
        text += CodePage::strayByteMark(b);
    return text;
}

class Utf8Bytes : public testing::TestWithParam<Utf8Case>
{
};

} // namespace

TEST_P(Utf8Bytes, AreHeldAsTheirCharactersAndWrittenBackUnchanged)
{
    const CodePage page(Set::Utf8);
    const QString text = page.decode(GetParam().bytes);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(page.encode(text), GetParam().bytes);
    // Held text passes the paste road of the page unchanged.
    EXPECT_EQ(page.toEditorText(text), text);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Bytes,
    testing::Values(
        Utf8Case{"Ascii", "<P>a\tb</P>", QStringLiteral("<P>a\tb</P>")},
        Utf8Case{"PolishLetters", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85",
                 QStringLiteral("Zażółć gęślą")},
        Utf8Case{"FourByteCharacter", "\xF0\x9F\x98\x80", QStringLiteral("\U0001F600")},
        Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", QStringLiteral("\U0010FFFF")},
        Utf8Case{"PastTheHighestCodePoint", "\xF4\x90\x80\x80", marks({0xF4, 0x90, 0x80, 0x80})},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", marks({0xC0, 0xAF})},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", marks({0xE0, 0x80, 0xAF})},
        Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", marks({0xF0, 0x80, 0x80, 0xAF})},
        Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", marks({0xED, 0xA0, 0x80})},
        Utf8Case{"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80",
                 marks({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
        Utf8Case{"SequenceCutByText", "\xE2\x82x", marks({0xE2, 0x82}) + QLatin1Char('x')},
        Utf8Case{"SequenceCutAtTheEnd", "a\xC4", QLatin1Char('a') + marks({0xC4})},
        Utf8Case{"LoneContinuationBytes", "\x80\xBF", marks({0x80, 0xBF})},
        Utf8Case{"BytesNeverInUtf8", "\xFE\xFF\xC1\xF5", marks({0xFE, 0xFF, 0xC1, 0xF5})},
        Utf8Case{"StrayWindowsLetter", "\xC5\x9B\xB9\xC5\x9B",
                 QStringLiteral("ś") + marks({0xB9}) + QStringLiteral("ś")},
        Utf8Case{"LineSeparatorAsBytes", "a\xE2\x80\xA8" "b",
                 QLatin1Char('a') + marks({0xE2, 0x80, 0xA8}) + QLatin1Char('b')},
        Utf8Case{"ParagraphSeparatorAsBytes", "\xE2\x80\xA9", marks({0xE2, 0x80, 0xA9})},
        Utf8Case{"FrameCharacterAsBytes", "\xEF\xB7\x90", marks({0xEF, 0xB7, 0x90})},
        Utf8Case{"MarkInTheMiddleIsAText", "a\xEF\xBB\xBF", QStringLiteral("a\uFEFF")},
        Utf8Case{"MarkAtTheStartIsAText", "\xEF\xBB\xBF" "a", QStringLiteral("\uFEFF" "a")},
        Utf8Case{"NulAndNoBreakSpace", QByteArray("\0\xC2\xA0", 3), QStringLiteral("\u0000\u00A0")}),
    NamedBy(CaseName::Name()));

TEST(CodePage, EveryByteAloneIsKeptInAUtf8Page)
{
    const CodePage page(Set::Utf8);
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString text = page.decode(one);
        ASSERT_EQ(text.size(), 1) << b;
        EXPECT_EQ(page.byteForChar(text[0]), b);
        EXPECT_EQ(page.charForByte(uchar(b)), text[0]);
        EXPECT_EQ(page.encode(text), one) << b;
    }
}

TEST(CodePage, PastedTextIsWrittenAsItselfInAUtf8Page)
{
    const CodePage page(Set::Utf8);
    // No numeric references: every character has its bytes.
    EXPECT_EQ(page.toEditorText(u"à€\U0001F600"), QStringLiteral("à€\U0001F600"));
    EXPECT_EQ(page.encode(u"à€"), QByteArray("\xC3\xA0\xE2\x82\xAC"));
    EXPECT_EQ(page.toEditorText(u"a\u2028b\u2029c"), QStringLiteral("a\nb\nc"));
    // A lone surrogate that is no byte of a page cannot be written: it
    // becomes the replacement character.
    const QString lone = QString(QChar(char16_t(0xD83D))) + QLatin1Char('b') + QChar(char16_t(0xDC10));
    EXPECT_EQ(page.toEditorText(lone), QStringLiteral("\uFFFDb\uFFFD"));
    EXPECT_EQ(page.encode(lone), QByteArray("\xEF\xBF\xBD" "b\xEF\xBF\xBD"));
    // A character the editor would break the line at keeps its bytes.
    EXPECT_EQ(page.toEditorText(u"\uFDD0"), marks({0xEF, 0xB7, 0x90}));
}

TEST(CodePage, StrayByteCopiedIntoAnEightBitPageStaysThatByte)
{
    const QString copied = QLatin1Char('x') + marks({0xB1});
    for (Set set : {Set::Iso8859_2, Set::Windows1250}) {
        const CodePage page(set);
        EXPECT_EQ(page.toEditorText(copied), QLatin1Char('x') + page.charForByte(0xB1));
        EXPECT_EQ(page.encode(copied), QByteArray("x\xB1"));
    }
}

TEST(CodePage, ProgramTextReachesAUtf8PageAsItShowsInWindows1250)
{
    EXPECT_EQ(CodePage(Set::Utf8).decodeProgramText("Pod\xB9\x9C \xB1"), QStringLiteral("Podąś ±"));
    EXPECT_EQ(CodePage(Set::Iso8859_2).decodeProgramText("\xB1"), QStringLiteral("ą"));
    EXPECT_EQ(CodePage(Set::Windows1250).decodeProgramText("\xB9"), QStringLiteral("ą"));
}
