// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A document's character set: how its bytes are held as editor characters
// so that every byte value survives a load and a save. ISO-8859-2 and
// Windows-1250 hold one character per byte; UTF-8 holds the page's
// characters, and each byte that is not part of valid UTF-8 as the stray
// byte mark U+DC80 + (byte - 0x80): a lone surrogate, which no valid text
// holds and which the editor shows as a replacement mark.
class CodePage
{
public:
    enum class Set { Iso8859_2, Windows1250, Utf8 };

    // The bytes that open a UTF-8 page with a byte order mark.
    static constexpr QByteArrayView ByteOrderMark{"\xEF\xBB\xBF"};

    constexpr CodePage() = default;
    constexpr explicit CodePage(Set set, bool byteOrderMark = false)
        : m_set(set)
        , m_byteOrderMark(set == Set::Utf8 && byteOrderMark)
    {
    }

    constexpr Set set() const { return m_set; }
    // A UTF-8 page whose file begins with the byte order mark; the mark is
    // not part of the editor text and is written back in front of it.
    constexpr bool byteOrderMark() const { return m_byteOrderMark; }
    // The name the status bar shows ("ISO-8859-2").
    QString name() const;
    friend constexpr bool operator==(CodePage a, CodePage b)
    {
        return a.m_set == b.m_set && a.m_byteOrderMark == b.m_byteOrderMark;
    }

    // The mark that holds a byte of a UTF-8 page that is not valid UTF-8.
    static constexpr QChar strayByteMark(uchar b) { return QChar(char16_t(0xDC00 + b)); }
    // The byte behind a stray byte mark, or -1 for any other character.
    static constexpr int strayByte(QChar c)
    {
        return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF ? int(c.unicode() - 0xDC00) : -1;
    }

    // The character that shows byte b in the editor (in a UTF-8 page, a byte
    // above 0x7F standing alone shows as its stray byte mark).
    QChar charForByte(uchar b) const;
    // The byte behind character c, or -1 when the set has none (in a UTF-8
    // page only ASCII characters and stray byte marks are single bytes).
    int byteForChar(QChar c) const;

    // Whether every character of text has its place in this set, and if
    // not, the index of the first that has none (-1 when all have).
    qsizetype firstUnheld(QStringView text) const;
    bool holds(QStringView text) const { return firstUnheld(text) < 0; }

    // UTF-8: the length of the well-formed sequence that starts at bytes[i]
    // and its code point, or 0 when the byte there does not start one
    // (overlong forms, encoded surrogates, code points past U+10FFFF and
    // cut sequences do not).
    static int utf8SequenceAt(QByteArrayView bytes, qsizetype i, char32_t &cp);

    // Bytes to editor characters, one for one (line breaks are not touched).
    QString decode(QByteArrayView bytes) const;
    // Editor characters to bytes; a character without a byte is written as
    // an HTML numeric character reference, so nothing is lost.
    QByteArray encode(QStringView text) const;
    // Typed or pasted text made fit for the editor: every character without
    // a byte becomes its numeric character reference ("à" becomes "&#224;"),
    // line and paragraph separators become line breaks.
    // In a UTF-8 page every character is kept, stray byte marks included
    // (only this program's own copies hold them); a lone surrogate of any
    // other kind becomes U+FFFD, and a character the editor would take for
    // a line break of its own (U+FDD0, U+FDD1) is held as the marks of its
    // bytes, so that it is still written as itself.
    QString toEditorText(QStringView text) const;
    // Text that the program's own files write in Windows-1250 bytes (add-in
    // templates) as this page's editor text: one character per byte in an
    // 8-bit page, as they are inserted there; in a UTF-8 page the characters
    // those bytes show in Windows-1250.
    QString decodeProgramText(QByteArrayView bytes) const;

private:
    Set m_set = Set::Iso8859_2;
    bool m_byteOrderMark = false;
};
