// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetGuess.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

struct GuessCase {
    const char *name;
    QByteArray bytes;
    Set set;
};

void PrintTo(const GuessCase &c, std::ostream *os)
{
    *os << c.name;
}

class Weighing : public testing::TestWithParam<GuessCase>
{
};

class DocumentSet : public testing::TestWithParam<GuessCase>
{
};

// Polish, Czech and Slovak sentences as each set writes them.
const QByteArray PolishIso = "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1. \xA6wi\xEAto \xA1ny \xAC\xF3\xB3ty";
const QByteArray PolishWindows = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1. \x8Cwi\xEAto \xA5ny \x8F\xF3\xB3ty";

} // namespace

// Each case names the byte that decides it.
TEST_P(Weighing, ChoosesTheSetTheBytesReadBestIn)
{
    EXPECT_EQ(CharsetGuess::weigh(GetParam().bytes), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Weighing,
    testing::Values(
        GuessCase{"NothingGivesIso", "", Set::Iso8859_2},
        GuessCase{"AsciiGivesIso", "<P>abc</P>", Set::Iso8859_2},
        GuessCase{"SharedLettersGiveIso", "\xEA\xE6\xB3\xF1\xF3\xBF\xAF", Set::Iso8859_2},
        GuessCase{"HungarianSharesAllItsLetters", "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p",
                  Set::Iso8859_2},
        GuessCase{"PolishInIso", PolishIso, Set::Iso8859_2},
        GuessCase{"PolishInWindows", PolishWindows, Set::Windows1250},
        // 0x9C, "ś" in Windows-1250, outweighs "±" (0xB1, "ą" in ISO-8859-2).
        GuessCase{"PlusMinusBesideWindowsLetter", "Wzrost \xB1" "5% w ci\xB9gu roku, \x9Cwietnie", Set::Windows1250},
        // 0xB1 standing alone is the symbol, not a letter.
        GuessCase{"PlusMinusAlone", "Wzrost o \xB1 5%", Set::Windows1250},
        // 0xB9 within Polish words is "ą" (in ISO-8859-2 the Czech "š").
        GuessCase{"WindowsAInPolishWords", "b\xEA\x64\xB9 b\xEA\x64\xB9 \xB3\xB9ka m\xB9ka", Set::Windows1250},
        // 0x84, 0x94, 0x96: quotes and a dash.
        GuessCase{"QuotesAndDash", "\x84\xAF\xF3\xB3w\x94 \x96 tekst", Set::Windows1250},
        GuessCase{"DashAlone", "2001 \x96 2024", Set::Windows1250},
        // 0xB9 "š" and 0xBE "ž" with Czech letters around them.
        GuessCase{"CzechInIso", "P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2 \xFAp\xEBl \xEF\xE1" "belsk\xE9 \xF3" "dy", Set::Iso8859_2},
        GuessCase{"CzechInWindows", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xEBl \xEF\xE1" "belsk\xE9 \xF3" "dy", Set::Windows1250},
        // 0xB5 "ľ" and 0xBB "ť" are Slovak letters only in ISO-8859-2.
        GuessCase{"SlovakInIso", "\xB5ud\xF4 m\xF4\xBEu \xBB" "ah\xE1 pr\xEDli\xB9 \xE8" "ata", Set::Iso8859_2},
        GuessCase{"SloveneInIso", "\xB9ola \xBEivi \xE8lovek \xB9" "e \xE8" "aka", Set::Iso8859_2},
        GuessCase{"CroatianInIso", "\xB9to \xE6" "e \xBE" "ena \xE8initi \xF0" "ak", Set::Iso8859_2},
        // 0x8A "Š", 0x9A "š", 0x9E "ž": never text in ISO-8859-2.
        GuessCase{"SloveneInWindows", "\x9Aola \x9Eivi \xE8lovek \x8A" "e", Set::Windows1250},
        // One stray dash does not outweigh a page of ISO-8859-2 letters.
        GuessCase{"StrayDashInAnIsoPage", PolishIso + PolishIso + " \x96 " + PolishIso, Set::Iso8859_2},
        // 0x81 is not text in either set.
        GuessCase{"UndefinedByteTellsNothing", "\x81", Set::Iso8859_2}),
    NamedBy(CaseName::Name()));

TEST_P(DocumentSet, IsChosenFromTheBytes)
{
    EXPECT_EQ(CharsetGuess::forDocument(GetParam().bytes).page.set(), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentSet,
    testing::Values(
        GuessCase{"Empty", "", Set::Iso8859_2},
        GuessCase{"DeclaresIso",
                  "<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">" + PolishWindows,
                  Set::Iso8859_2},
        GuessCase{"DeclaresWindows", "<META content=\"text/html; CHARSET=Windows-1250\" http-equiv=Content-Type>\xB1",
                  Set::Windows1250},
        GuessCase{"DeclaresWindowsInXml", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + PolishIso,
                  Set::Windows1250},
        GuessCase{"DeclaresUtf8", "<meta charset=\"UTF-8\">\xB9", Set::Utf8},
        GuessCase{"DeclaredIsoOverValidUtf8", "<meta charset=latin2>\xC4\x85", Set::Iso8859_2},
        GuessCase{"OtherSetDeclaredCountsAsNone", "<meta charset=koi8-r>" + PolishWindows, Set::Windows1250},
        GuessCase{"DeclarationInPreformattedText", PolishIso + "<pre>charset=utf-8</pre>", Set::Iso8859_2},
        GuessCase{"DeclarationInAScript", "<script>s = '<meta charset=\"utf-8\">';</script>" + PolishIso,
                  Set::Iso8859_2},
        GuessCase{"ByteOrderMarkOverDeclaration", "\xEF\xBB\xBF<meta charset=windows-1250>", Set::Utf8},
        GuessCase{"UndeclaredValidUtf8", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", Set::Utf8},
        GuessCase{"UndeclaredFourByteCharacter", "\xF0\x9F\x98\x80", Set::Utf8},
        GuessCase{"OneStrayByteIsNotUtf8", "\xC4\x85\xB9", Set::Windows1250},
        GuessCase{"OverlongIsNotUtf8", "\xC0\xAF", Set::Iso8859_2},
        GuessCase{"EncodedSurrogateIsNotUtf8", "\xED\xAF\xBF", Set::Iso8859_2},
        GuessCase{"CutSequenceIsNotUtf8", "\xC5\xBC\xC5", Set::Iso8859_2}),
    NamedBy(CaseName::Name()));

TEST(CharsetGuess, NamesTheDeclaredSetEvenWhenItIsNotHeld)
{
    EXPECT_EQ(CharsetGuess::forDocument("<meta charset=koi8-r>").declared, QStringLiteral("koi8-r"));
    EXPECT_EQ(CharsetGuess::forDocument("<meta charset=Latin2>").declared, QStringLiteral("Latin2"));
    EXPECT_EQ(CharsetGuess::forDocument("<p>").declared, QString());
}

TEST(CharsetGuess, OnlyAUtf8PageBeginningWithTheMarkKeepsIt)
{
    EXPECT_TRUE(CharsetGuess::forDocument("\xEF\xBB\xBF<P>").page.byteOrderMark());
    EXPECT_FALSE(CharsetGuess::forDocument("<P>\xEF\xBB\xBF").page.byteOrderMark());
}

// Plain runs are passed over many bytes at a time: a telling byte at every
// place before, on and after a run's edge is still seen.
TEST(CharsetGuess, SeesATellingByteAtEveryPlaceOfALongRun)
{
    for (int at = 0; at < 40; ++at) {
        const QByteArray padding(at, 'x');
        for (int after : {0, 1, 7, 15, 16, 17, 40}) {
            const QByteArray tail(after, 'y');
            ASSERT_EQ(CharsetGuess::forDocument(padding + "\x9F" + tail).page.set(), Set::Windows1250) << at;
            ASSERT_EQ(CharsetGuess::forDocument(padding + "\xC5\xBC" + tail).page.set(), Set::Utf8) << at;
            ASSERT_EQ(CharsetGuess::forDocument(padding + "\xC5\xBC\xC5" + tail).page.set(), Set::Iso8859_2) << at;
            ASSERT_EQ(CharsetGuess::forDocument(padding + "<meta charset=cp1250>" + tail).page.set(),
                      Set::Windows1250) << at;
        }
    }
}
