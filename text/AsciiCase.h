// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// ASCII letter case, the only case markup names have: folding, upper- and
// lower-casing, and comparisons that ignore it. Every other character,
// Polish letters included, is left as it is.
namespace AsciiCase {

constexpr char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

constexpr char16_t upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

QString lower(QStringView s);
QString upper(QStringView s);

// Whether a and b are the same with ASCII case ignored.
bool equal(QStringView a, QStringView b);
// Whether text holds word at at, ASCII case ignored; word is ASCII.
bool startsWith(QStringView text, qsizetype at, QLatin1StringView word);
bool startsWith(QByteArrayView text, qsizetype at, QByteArrayView word);
// The first place from from on where text holds needle, ASCII case
// ignored, or -1. The search jumps between the places of the needle's
// first character that is not a letter, which is far quicker than folding
// every character of a long line.
qsizetype indexOf(QStringView text, QLatin1StringView needle, qsizetype from = 0);
inline bool contains(QStringView text, QLatin1StringView needle)
{
    return indexOf(text, needle) >= 0;
}

} // namespace AsciiCase
