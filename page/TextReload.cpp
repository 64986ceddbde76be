// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/TextReload.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Compared a block at a time first: memcmp runs through equal text many
// times faster than a loop of characters.
constexpr qsizetype Block = 4096;

qsizetype commonPrefix(const char16_t *a, const char16_t *b, qsizetype limit)
{
    qsizetype at = 0;
    while (at + Block <= limit && std::memcmp(a + at, b + at, Block * sizeof(char16_t)) == 0)
        at += Block;
    while (at < limit && a[at] == b[at])
        ++at;
    return at;
}

qsizetype commonSuffix(const char16_t *aEnd, const char16_t *bEnd, qsizetype limit)
{
    qsizetype at = 0;
    while (at + Block <= limit
           && std::memcmp(aEnd - at - Block, bEnd - at - Block, Block * sizeof(char16_t)) == 0)
        at += Block;
    while (at < limit && aEnd[-at - 1] == bEnd[-at - 1])
        ++at;
    return at;
}

} // namespace

TextReload::Stretch TextReload::difference(QStringView before, QStringView after)
{
    const auto *a = reinterpret_cast<const char16_t *>(before.utf16());
    const auto *b = reinterpret_cast<const char16_t *>(after.utf16());
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = commonPrefix(a, b, shorter);
    if (prefix > 0 && QChar::isHighSurrogate(a[prefix - 1]))
        --prefix;
    qsizetype suffix = commonSuffix(a + before.size(), b + after.size(), shorter - prefix);
    if (suffix > 0 && QChar::isLowSurrogate(a[before.size() - suffix]))
        --suffix;
    return {prefix, before.size() - prefix - suffix, after.size() - prefix - suffix};
}

void TextReload::toParagraphs(QString &text)
{
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const char16_t *in = out;
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char16_t c = in[r];
        if (c == u'\r' || c == u'\n') {
            out[w++] = QChar::ParagraphSeparator;
            if (c == u'\r' && r + 1 < n && in[r + 1] == u'\n')
                ++r;
        } else {
            out[w++] = c;
        }
    }
    text.truncate(w);
}

void TextReload::replace(PageDocument::EditGroup &group, QString before, QString text)
{
    toParagraphs(text);
    const Stretch stretch = difference(before, text);
    if (stretch.removed == 0 && stretch.added == 0)
        return;
    // Neither whole text is kept while the store takes the new stretch.
    before = QString();
    QString added = stretch.added == text.size() ? std::move(text) : text.sliced(stretch.from, stretch.added);
    text = QString();
    // The group takes its line breaks as "\n".
    added.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // A raw text's index is the store's position: a line break counts one.
    group.replace(int(stretch.from), int(stretch.removed), added);
}
