// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CodePage.h"

#include "text/Simd.h"

#include <array>
#include <cstring>

namespace {

// Runs of ASCII are converted sixteen characters at a time where the
// processor allows; the rest goes through the tables one by one.
#if defined(VELTRANE_SSE2)
constexpr qsizetype Lane = 16;

// Whether the sixteen bytes at in are all ASCII; if so they are widened to
// sixteen editor characters at out.
bool widenAscii(const char *in, QChar *out)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    if (_mm_movemask_epi8(bytes) != 0)
        return false;
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    return true;
}

// Whether the sixteen characters at in are all ASCII; if so they are
// narrowed to sixteen bytes at out.
bool narrowAscii(const char16_t *in, char *out)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 8));
    const __m128i any = _mm_or_si128(low, high);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(any, _mm_set1_epi16(short(0xFF80))),
                                          _mm_setzero_si128()))
        != 0xFFFF)
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(low, high));
    return true;
}

#else
constexpr qsizetype Lane = 8;

bool widenAscii(const char *in, QChar *out)
{
    quint64 eight;
    std::memcpy(&eight, in, sizeof eight);
    if (eight & 0x8080808080808080ULL)
        return false;
    for (int k = 0; k < 8; ++k)
        out[k] = QChar(uchar(in[k]));
    return true;
}

bool narrowAscii(const char16_t *in, char *out)
{
    char16_t any = 0;
    for (int k = 0; k < 8; ++k)
        any |= in[k];
    if (any >= 0x80)
        return false;
    for (int k = 0; k < 8; ++k)
        out[k] = char(in[k]);
    return true;
}

#endif

using HighHalf = std::array<char16_t, 128>;

// Bytes 0x80 to 0xFF. ISO-8859-2 gives 0x80 to 0x9F their C1 control
// characters, which the editor holds as ordinary characters.
constexpr HighHalf IsoHighHalf = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The five bytes Windows-1250 leaves undefined keep their C1 control
// characters so that they still round-trip.
constexpr HighHalf WindowsHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// One set's two directions. The reverse look-up is built by the compiler,
// so that it sits in the program's read-only pages: filling 128 KiB at the
// first decode cost start-up 64 page faults.
struct Table {
    HighHalf high;
    std::array<short, 0x10000> byteOf;
};

constexpr Table makeTable(const HighHalf &high)
{
    Table table{high, {}};
    for (int c = 0; c < 0x10000; ++c)
        table.byteOf[c] = c < 0x80 ? short(c) : short(-1);
    for (int i = 0; i < 128; ++i)
        table.byteOf[high[i]] = short(0x80 + i);
    return table;
}

constexpr Table IsoTable = makeTable(IsoHighHalf);
constexpr Table WindowsTable = makeTable(WindowsHighHalf);

const Table &tableOf(CodePage::Set set)
{
    return set == CodePage::Set::Windows1250 ? WindowsTable : IsoTable;
}

// Characters that the editor would take for a line break of its own: a
// page holds them as the marks of their bytes.
bool breaksEditorLine(char32_t cp)
{
    return cp == 0x2028 || cp == 0x2029 || cp == 0xFDD0 || cp == 0xFDD1;
}

// The UTF-8 bytes of code point cp at out; returns their number.
int putUtf8(char32_t cp, char *out)
{
    if (cp < 0x80) {
        out[0] = char(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = char(0xC0 | (cp >> 6));
        out[1] = char(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = char(0xE0 | (cp >> 12));
        out[1] = char(0x80 | ((cp >> 6) & 0x3F));
        out[2] = char(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (cp >> 18));
    out[1] = char(0x80 | ((cp >> 12) & 0x3F));
    out[2] = char(0x80 | ((cp >> 6) & 0x3F));
    out[3] = char(0x80 | (cp & 0x3F));
    return 4;
}

// The code point of the character at text[i] in a UTF-8 page, and how many
// editor characters it takes; a stray byte mark answers with its byte in
// strayByte.
struct PageChar {
    char32_t cp = 0;
    int units = 1;
    int strayByte = -1;
};

PageChar pageCharAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (!c.isSurrogate())
        return {c.unicode()};
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    const int stray = CodePage::strayByte(c);
    return {0xFFFD, 1, stray};
}

// Whether every byte is part of a well-formed character that the editor
// holds as itself: then Qt's own decoder, the fastest there is, gives the
// same text. ASCII is skipped eight bytes at a time.
bool holdsOnlyPlainUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (i + 8 <= n) {
            quint64 eight;
            std::memcpy(&eight, bytes.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (uchar(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = CodePage::utf8SequenceAt(bytes, i, cp);
        if (length == 0 || breaksEditorLine(cp))
            return false;
        i += length;
    }
    return true;
}

// Whether text holds no surrogate at all, so that Qt's own encoder gives
// the page's bytes.
bool holdsNoSurrogate(QStringView text)
{
    bool any = false;
    for (const QChar c : text)
        any |= (c.unicode() & 0xF800) == 0xD800;
    return !any;
}

QString decodeUtf8(QByteArrayView bytes)
{
    // Qt's decoder drops a byte order mark at the start; here it is text.
    if (!bytes.startsWith(CodePage::ByteOrderMark) && holdsOnlyPlainUtf8(bytes))
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    qsizetype w = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            out[w++] = QChar(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = CodePage::utf8SequenceAt(bytes, i, cp);
        if (length == 0 || breaksEditorLine(cp)) {
            // Held byte by byte: one mark for the stray byte, or for each
            // byte of a character the editor cannot hold as itself.
            const int marks = length == 0 ? 1 : length;
            for (int k = 0; k < marks; ++k)
                out[w++] = CodePage::strayByteMark(uchar(bytes[i + k]));
            i += marks;
        } else if (cp >= 0x10000) {
            out[w++] = QChar(QChar::highSurrogate(cp));
            out[w++] = QChar(QChar::lowSurrogate(cp));
            i += length;
        } else {
            out[w++] = QChar(char16_t(cp));
            i += length;
        }
    }
    text.truncate(w);
    return text;
}

QByteArray encodeUtf8(QStringView text)
{
    if (holdsNoSurrogate(text) && !text.startsWith(QChar(QChar::ByteOrderMark)))
        return text.toUtf8();
    // Counted first, so that a large document is written into one buffer of
    // its exact size.
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            ++size;
            ++i;
            continue;
        }
        const PageChar c = pageCharAt(text, i);
        size += c.strayByte >= 0 ? 1 : c.cp < 0x800 ? 2 : c.cp < 0x10000 ? 3 : 4;
        i += c.units;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *out++ = char(u);
            ++i;
            continue;
        }
        const PageChar c = pageCharAt(text, i);
        if (c.strayByte >= 0)
            *out++ = char(c.strayByte);
        else
            out += putUtf8(c.cp, out);
        i += c.units;
    }
    return bytes;
}

QString utf8EditorText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const PageChar c = pageCharAt(text, i);
        if (c.cp == QChar::ParagraphSeparator || c.cp == QChar::LineSeparator) {
            out += QLatin1Char('\n');
        } else if (breaksEditorLine(c.cp)) {
            char bytes[4];
            const int length = putUtf8(c.cp, bytes);
            for (int k = 0; k < length; ++k)
                out += CodePage::strayByteMark(uchar(bytes[k]));
        } else if (c.strayByte >= 0) {
            out += text[i];
        } else if (c.units == 1 && text[i].isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += text.mid(i, c.units);
        }
        i += c.units;
    }
    return out;
}

// The numeric character reference of the character at i, a surrogate pair
// taken whole; i moves on to the character's last code unit.
QString referenceAt(QStringView text, qsizetype &i)
{
    const QChar c = text[i];
    char32_t codePoint = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(c, text[++i]);
    return QStringLiteral("&#") + QString::number(uint(codePoint)) + QLatin1Char(';');
}

} // namespace

int CodePage::utf8SequenceAt(QByteArrayView bytes, qsizetype i, char32_t &cp)
{
    const qsizetype n = bytes.size();
    const uchar b = uchar(bytes[i]);
    const auto cont = [&](qsizetype at, uchar lo = 0x80, uchar hi = 0xBF) {
        if (at >= n)
            return false;
        const uchar c = uchar(bytes[at]);
        return c >= lo && c <= hi;
    };
    if (b >= 0xC2 && b <= 0xDF) {
        if (!cont(i + 1))
            return 0;
        cp = char32_t(b & 0x1F) << 6 | (uchar(bytes[i + 1]) & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        const uchar lo = b == 0xE0 ? 0xA0 : 0x80;
        const uchar hi = b == 0xED ? 0x9F : 0xBF;
        if (!cont(i + 1, lo, hi) || !cont(i + 2))
            return 0;
        cp = char32_t(b & 0x0F) << 12 | char32_t(uchar(bytes[i + 1]) & 0x3F) << 6
             | (uchar(bytes[i + 2]) & 0x3F);
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const uchar lo = b == 0xF0 ? 0x90 : 0x80;
        const uchar hi = b == 0xF4 ? 0x8F : 0xBF;
        if (!cont(i + 1, lo, hi) || !cont(i + 2) || !cont(i + 3))
            return 0;
        cp = char32_t(b & 0x07) << 18 | char32_t(uchar(bytes[i + 1]) & 0x3F) << 12
             | char32_t(uchar(bytes[i + 2]) & 0x3F) << 6 | (uchar(bytes[i + 3]) & 0x3F);
        return 4;
    }
    return 0;
}

QString CodePage::name() const
{
    switch (m_set) {
    case Set::Windows1250: return QStringLiteral("Windows-1250");
    case Set::Utf8: return QStringLiteral("UTF-8");
    case Set::Iso8859_2: break;
    }
    return QStringLiteral("ISO-8859-2");
}

QChar CodePage::charForByte(uchar b) const
{
    if (b < 0x80)
        return QChar(b);
    if (m_set == Set::Utf8)
        return strayByteMark(b);
    return QChar(tableOf(m_set).high[b - 0x80]);
}

int CodePage::byteForChar(QChar c) const
{
    if (m_set == Set::Utf8)
        return c.unicode() < 0x80 ? int(c.unicode()) : strayByte(c);
    return tableOf(m_set).byteOf[c.unicode()];
}

QString CodePage::decode(QByteArrayView bytes) const
{
    if (m_set == Set::Utf8)
        return decodeUtf8(bytes);
    const HighHalf &high = tableOf(m_set).high;
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    QChar *out = text.data();
    const char *in = bytes.data();
    for (qsizetype i = 0; i < n;) {
        if (i + Lane <= n && widenAscii(in + i, out + i)) {
            i += Lane;
            continue;
        }
        const uchar b = uchar(in[i]);
        out[i] = b < 0x80 ? QChar(b) : QChar(high[b - 0x80]);
        ++i;
    }
    return text;
}

QByteArray CodePage::encode(QStringView text) const
{
    if (m_set == Set::Utf8)
        return encodeUtf8(text);
    const Table &table = tableOf(m_set);
    const qsizetype n = text.size();
    const char16_t *in = text.utf16();
    // One byte a character; only a numeric reference makes the bytes longer.
    QByteArray bytes(n, Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        while (i + Lane <= n && narrowAscii(in + i, out + w)) {
            i += Lane;
            w += Lane;
        }
        if (i >= n)
            break;
        const QChar c(in[i]);
        if (const int b = table.byteOf[c.unicode()]; b >= 0) {
            out[w++] = char(b);
            continue;
        }
        // A stray byte copied from a UTF-8 page stays that byte.
        if (const int stray = strayByte(c); stray >= 0) {
            out[w++] = char(stray);
            continue;
        }
        const QByteArray reference = referenceAt(text, i).toLatin1();
        bytes.resize(w + reference.size() + (n - i - 1));
        out = bytes.data();
        std::memcpy(out + w, reference.constData(), size_t(reference.size()));
        w += reference.size();
    }
    bytes.truncate(w);
    return bytes;
}

QString CodePage::toEditorText(QStringView text) const
{
    if (m_set == Set::Utf8)
        return utf8EditorText(text);
    const Table &table = tableOf(m_set);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (table.byteOf[c.unicode()] >= 0) {
            out += c;
            continue;
        }
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += QLatin1Char('\n');
            continue;
        }
        // A stray byte copied from a UTF-8 page stays that byte.
        if (const int stray = strayByte(c); stray >= 0) {
            out += charForByte(uchar(stray));
            continue;
        }
        out += referenceAt(text, i);
    }
    return out;
}

qsizetype CodePage::firstUnheld(QStringView text) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (m_set != Set::Utf8) {
            if (byteForChar(c) < 0)
                return i;
            continue;
        }
        if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
            return i;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() && strayByte(c) < 0)
            return i;
    }
    return -1;
}

QString CodePage::decodeProgramText(QByteArrayView bytes) const
{
    if (m_set == Set::Utf8)
        return CodePage(Set::Windows1250).decode(bytes);
    return decode(bytes);
}
