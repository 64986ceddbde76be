// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/StoreText.h"

#include <QTextBlock>
#include <QTextDocument>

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
