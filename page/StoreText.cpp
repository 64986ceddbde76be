// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/StoreText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

int StoreText::offsetFromPosition(const QTextDocument &doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    return position + (block.isValid() ? block.blockNumber() : doc.blockCount() - 1);
}

int StoreText::positionFromOffset(const QTextDocument &doc, int offset)
{
    if (offset <= 0)
        return 0;
    // Each block before block n adds one character to the offset: a block
    // starting at Qt position p starts at offset p + n. Binary search on n.
    int lo = 0;
    int hi = doc.blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const QTextBlock b = doc.findBlockByNumber(mid);
        if (b.position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc.findBlockByNumber(lo);
    const int inBlock = offset - (block.position() + lo);
    // An offset inside a line break, or past the end, stays at the line's end.
    return block.position() + qBound(0, inBlock, block.length() - 1);
}

QString StoreText::withCrLf(QString text)
{
    // Written once into a string of its final size: replacing each line
    // break in place would move the rest of the text along each time.
    const qsizetype breaks = text.count(QChar::ParagraphSeparator) + text.count(QChar::LineSeparator);
    if (breaks == 0)
        return text;
    QString out(text.size() + breaks, Qt::Uninitialized);
    QChar *to = out.data();
    for (const QChar c : std::as_const(text)) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            *to++ = u'\r';
            *to++ = u'\n';
        } else {
            *to++ = c;
        }
    }
    return out;
}

namespace {

constexpr qsizetype PieceSize = 1 << 18;

// Copies lines (joined by the store's paragraph separators) into out, each
// separator made lineBreak; returns the characters written. out holds at
// least twice as many characters as lines.
qsizetype withBreaks(QStringView lines, QLatin1StringView lineBreak, char16_t *out)
{
    qsizetype w = 0;
    for (qsizetype from = 0; from < lines.size();) {
        qsizetype to = lines.indexOf(QChar::ParagraphSeparator, from);
        if (to < 0)
            to = lines.size();
        std::copy(lines.utf16() + from, lines.utf16() + to, out + w);
        w += to - from;
        if (to < lines.size()) {
            for (const char c : lineBreak)
                out[w++] = char16_t(c);
        }
        from = to + 1;
    }
    return w;
}

// Through one copy of the whole text, which costs the store a few
// instructions a character, where handing out a line costs it three tree
// look-ups and an allocation.
bool readThroughCopy(const QTextDocument &doc, QLatin1StringView lineBreak,
                     const std::function<bool(QStringView)> &take)
{
    const QString text = doc.toRawText();
    const QStringView all(text);
    QString piece;
    for (qsizetype from = 0; from < all.size();) {
        // Whole lines, so that no character is cut from its pair.
        qsizetype to = qMin(from + PieceSize, all.size());
        if (to < all.size()) {
            const qsizetype lineEnd = all.indexOf(QChar::ParagraphSeparator, to);
            to = lineEnd < 0 ? all.size() : lineEnd + 1;
        }
        piece.resize(2 * (to - from));
        const qsizetype length
            = withBreaks(all.sliced(from, to - from), lineBreak, reinterpret_cast<char16_t *>(piece.data()));
        if (!take(QStringView(piece).first(length)))
            return false;
        from = to;
    }
    return true;
}

// Line by line, without a copy of the whole text.
bool readLineByLine(const QTextDocument &doc, QLatin1StringView lineBreak,
                    const std::function<bool(QStringView)> &take)
{
    QString pending;
    pending.reserve(PieceSize + 1024);
    for (QTextBlock block = doc.begin(); block.isValid();) {
        // An empty line's text is not asked for: the asking costs more than
        // the line, and a page of only line breaks has millions of them.
        if (block.length() > 1)
            pending += block.text();
        block = block.next();
        if (block.isValid())
            pending += lineBreak;
        if (pending.size() >= PieceSize) {
            if (!take(pending))
                return false;
            pending.resize(0); // keeps its capacity for the next piece
        }
    }
    return take(pending);
}

} // namespace

bool StoreText::readPieces(const QTextDocument &doc, QLatin1StringView lineBreak, qsizetype copyLimit,
                           const std::function<bool(QStringView piece)> &take)
{
    return doc.characterCount() <= copyLimit ? readThroughCopy(doc, lineBreak, take)
                                             : readLineByLine(doc, lineBreak, take);
}
