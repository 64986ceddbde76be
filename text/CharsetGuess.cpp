// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetGuess.h"

#include "text/CharsetDeclaration.h"
#include "text/Simd.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

using Set = CodePage::Set;

// How often the letters outside ASCII occur in each language, in hundredths
// of its letters (capitals a tenth as often).
struct Frequency {
    char16_t letter;
    float percent;
};

using Language = std::initializer_list<Frequency>;

const std::array<Language, 6> &languages()
{
    static const std::array<Language, 6> all = {{
        // Polish
        {{u'ą', 0.99f}, {u'ć', 0.40f}, {u'ę', 1.11f}, {u'ł', 1.82f}, {u'ń', 0.20f}, {u'ó', 0.85f},
         {u'ś', 0.66f}, {u'ź', 0.06f}, {u'ż', 0.83f}},
        // Czech
        {{u'á', 0.87f}, {u'č', 0.46f}, {u'ď', 0.04f}, {u'é', 0.63f}, {u'ě', 1.22f}, {u'í', 1.64f},
         {u'ň', 0.08f}, {u'ó', 0.02f}, {u'ř', 0.38f}, {u'š', 0.69f}, {u'ť', 0.04f}, {u'ú', 0.05f},
         {u'ů', 0.20f}, {u'ý', 0.99f}, {u'ž', 0.72f}},
        // Slovak
        {{u'á', 2.10f}, {u'ä', 0.10f}, {u'č', 0.90f}, {u'ď', 0.15f}, {u'é', 0.70f}, {u'í', 1.50f},
         {u'ĺ', 0.01f}, {u'ľ', 0.40f}, {u'ň', 0.10f}, {u'ó', 0.20f}, {u'ô', 0.20f}, {u'ŕ', 0.01f},
         {u'š', 0.60f}, {u'ť', 0.50f}, {u'ú', 0.70f}, {u'ý', 1.00f}, {u'ž', 0.70f}},
        // Slovene
        {{u'č', 1.00f}, {u'š', 1.00f}, {u'ž', 0.70f}},
        // Croatian
        {{u'č', 0.90f}, {u'ć', 0.60f}, {u'đ', 0.20f}, {u'š', 0.90f}, {u'ž', 0.80f}},
        // Hungarian
        {{u'á', 3.50f}, {u'é', 4.20f}, {u'í', 0.50f}, {u'ó', 1.00f}, {u'ö', 1.00f}, {u'ő', 0.80f},
         {u'ú', 0.30f}, {u'ü', 0.50f}, {u'ű', 0.10f}},
    }};
    return all;
}

// How likely a character is where a letter of the page's language is
// expected, beside the letters of the language: a letter the language does
// not have, a symbol (quotes and dashes, which stand beside words, and
// others standing alone, "±5%"), a symbol within a word, a control
// character (what bytes 0x80-0x9F are in ISO-8859-2).
constexpr double OtherLetter = 1e-4;
constexpr double Symbol = 2e-2;
constexpr double SymbolInWord = 1e-3;
constexpr double Control = 1e-6;
// Hardly any word is one letter from outside ASCII.
constexpr double LetterAlone = 5e-2;

constexpr int Sets = 2; // ISO-8859-2, Windows-1250
constexpr int Languages = 6;

using ByteTable = std::array<double, 128>;

// What each byte above 0x7F says, computed once from the code tables: the
// logarithm of its likelihood in each set for each language, within a
// word and standing alone.
struct ByteWeights {
    std::array<std::array<ByteTable, Languages>, Sets> inWord{};
    std::array<std::array<ByteTable, Languages>, Sets> alone{};
    // Bytes that may stand within a word: ASCII letters and the letters of
    // either set.
    std::array<bool, 256> wordByte{};
};

bool isLetter(QChar c)
{
    return c.category() == QChar::Letter_Lowercase || c.category() == QChar::Letter_Uppercase;
}

// The share of the language's letters outside ASCII that c is, 0 for
// letters it does not have.
double share(const Language &language, QChar c)
{
    double total = 0;
    for (const Frequency &f : language)
        total += f.percent * 1.1;
    const QChar lower = c.toLower();
    for (const Frequency &f : language) {
        if (f.letter == lower.unicode())
            return (lower == c ? f.percent : f.percent / 10) / total;
    }
    return 0;
}

double likelihood(const Language &language, QChar c, int byte, bool inWord)
{
    if (isLetter(c)) {
        const double s = share(language, c);
        return (s > 0 ? s : OtherLetter) * (inWord ? 1 : LetterAlone);
    }
    if (c.unicode() < 0xA0)
        return Control;
    // Bytes 0x80-0x9F in Windows-1250: quotes, dashes, the euro sign.
    if (byte < 0xA0)
        return Symbol;
    return inWord ? SymbolInWord : Symbol;
}

ByteWeights makeWeights()
{
    ByteWeights w;
    const std::array<CodePage, Sets> pages = {CodePage(Set::Iso8859_2), CodePage(Set::Windows1250)};
    for (int b = 0; b < 256; ++b) {
        const bool ascii = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        w.wordByte[size_t(b)] = ascii || (b >= 0x80 && (isLetter(pages[0].charForByte(uchar(b)))
                                                        || isLetter(pages[1].charForByte(uchar(b)))));
    }
    for (size_t s = 0; s < Sets; ++s) {
        for (size_t l = 0; l < Languages; ++l) {
            for (int b = 0x80; b < 0x100; ++b) {
                const QChar c = pages[s].charForByte(uchar(b));
                w.inWord[s][l][size_t(b - 0x80)] = std::log(likelihood(languages()[l], c, b, true));
                w.alone[s][l][size_t(b - 0x80)] = std::log(likelihood(languages()[l], c, b, false));
            }
        }
    }
    return w;
}

const ByteWeights &weights()
{
    static const ByteWeights w = makeWeights();
    return w;
}

using ByteCounts = CharsetGuess::ByteCounts;

// Where the next byte above 0x7F is from i on (n when there is none):
// plain ASCII is passed over many bytes at a time.
qsizetype nextHighByte(const char *d, qsizetype i, qsizetype n)
{
#if defined(VELTRANE_SSE2)
    for (; i + 16 <= n; i += 16) {
        const int mask = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)));
        if (mask != 0)
            return i + std::countr_zero(unsigned(mask));
    }
#else
    for (; i + 8 <= n; i += 8) {
        quint64 eight;
        std::memcpy(&eight, d + i, sizeof eight);
        if (eight & 0x8080808080808080ULL)
            break;
    }
#endif
    while (i < n && uchar(d[i]) < 0x80)
        ++i;
    return i;
}


// How well the page reads in a set: the likelihood of its bytes above 0x7F
// in the language that fits them best there.
double score(const ByteCounts &counts, size_t set)
{
    const ByteWeights &w = weights();
    double best = 0;
    for (size_t l = 0; l < Languages; ++l) {
        double sum = 0;
        for (size_t b = 0; b < 128; ++b) {
            sum += double(counts.inWord[b]) * w.inWord[set][l][b];
            sum += double(counts.alone[b]) * w.alone[set][l][b];
        }
        best = l == 0 ? sum : std::max(best, sum);
    }
    return best;
}

enum class Utf8Kind { NoHighByte, MultiByte, Invalid };

Utf8Kind utf8Kind(QByteArrayView bytes)
{
    const char *d = bytes.data();
    const qsizetype n = bytes.size();
    bool multiByte = false;
    for (qsizetype i = nextHighByte(d, 0, n); i < n; i = nextHighByte(d, i, n)) {
        char32_t cp = 0;
        const int length = CodePage::utf8SequenceAt(bytes, i, cp);
        if (length == 0)
            return Utf8Kind::Invalid;
        multiByte = true;
        i += length;
    }
    return multiByte ? Utf8Kind::MultiByte : Utf8Kind::NoHighByte;
}

} // namespace

void CharsetGuess::countBytes(QByteArrayView bytes, int before, int after, ByteCounts &counts)
{
    const ByteWeights &w = weights();
    const char *d = bytes.data();
    const qsizetype n = bytes.size();
    const auto wordByte = [&](qsizetype i) {
        const int b = i < 0 ? before : i >= n ? after : uchar(d[i]);
        return b >= 0 && w.wordByte[size_t(b)];
    };
    for (qsizetype i = nextHighByte(d, 0, n); i < n; i = nextHighByte(d, i + 1, n)) {
        const bool besideLetter = wordByte(i - 1) || wordByte(i + 1);
        ++(besideLetter ? counts.inWord : counts.alone)[uchar(d[i]) - 0x80];
    }
}

CodePage::Set CharsetGuess::weigh(const ByteCounts &counts)
{
    return score(counts, 1) > score(counts, 0) ? Set::Windows1250 : Set::Iso8859_2;
}

CodePage::Set CharsetGuess::weigh(QByteArrayView bytes)
{
    ByteCounts counts;
    countBytes(bytes, -1, -1, counts);
    return weigh(counts);
}

CharsetGuess::Choice CharsetGuess::forDocument(QByteArrayView bytes)
{
    if (bytes.startsWith(CodePage::ByteOrderMark))
        return {CodePage(Set::Utf8, true), {}};
    const auto declared = CharsetDeclaration::find(bytes);
    const QString label = declared ? declared->label : QString();
    if (declared && declared->set)
        return {CodePage(*declared->set), label};
    switch (utf8Kind(bytes)) {
    case Utf8Kind::NoHighByte: return {CodePage(Set::Iso8859_2), label};
    case Utf8Kind::MultiByte: return {CodePage(Set::Utf8), label};
    case Utf8Kind::Invalid: break;
    }
    return {CodePage(weigh(bytes)), label};
}
