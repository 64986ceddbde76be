// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/AsciiCase.h"

namespace {

template <typename Change>
QString mapped(QStringView s, Change change)
{
    QString out = s.toString();
    for (QChar &c : out)
        c = QChar(change(c.unicode()));
    return out;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

QString AsciiCase::lower(QStringView s)
{
    return mapped(s, [](char16_t c) { return lower(c); });
}

QString AsciiCase::upper(QStringView s)
{
    return mapped(s, [](char16_t c) { return upper(c); });
}

bool AsciiCase::equal(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i].unicode()) != lower(b[i].unicode()))
            return false;
    }
    return true;
}

bool AsciiCase::startsWith(QStringView text, qsizetype at, QLatin1StringView word)
{
    if (at < 0 || at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(text[at + i].unicode()) != char16_t(uchar(lower(word[i].toLatin1()))))
            return false;
    }
    return true;
}

bool AsciiCase::startsWith(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at < 0 || at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != lower(word[i]))
            return false;
    }
    return true;
}

qsizetype AsciiCase::indexOf(QStringView text, QLatin1StringView needle, qsizetype from)
{
    if (from < 0 || needle.size() > text.size() - from)
        return -1;
    if (needle.isEmpty())
        return from;
    qsizetype anchor = 0;
    while (anchor < needle.size() && isAsciiLetter(needle[anchor].toLatin1()))
        ++anchor;
    const qsizetype last = text.size() - needle.size();
    if (anchor == needle.size()) {
        // Letters only: every place is tried.
        for (qsizetype start = from; start <= last; ++start) {
            if (startsWith(text, start, needle))
                return start;
        }
        return -1;
    }
    const QChar a = QChar(uchar(needle[anchor].toLatin1()));
    for (qsizetype at = text.indexOf(a, from + anchor); at >= 0 && at - anchor <= last;
         at = text.indexOf(a, at + 1)) {
        if (startsWith(text, at - anchor, needle))
            return at - anchor;
    }
    return -1;
}
