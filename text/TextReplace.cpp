// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextReplace.h"

#include <QTextCursor>
#include <QTextDocument>

TextReplace::Result TextReplace::replaceAll(QTextDocument &doc, const TextScan::Query &query,
                                            const QString &replacement, int start, int end)
{
    Result result;
    int limit = end < 0 ? doc.characterCount() - 1 : end;
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    for (int at = start;;) {
        const TextScan::Hit hit = TextScan::findNext(doc, query, at);
        if (!hit.found() || hit.position + hit.length > limit)
            break;
        const QString text = TextScan::replacementFor(query, hit, replacement);
        edit.setPosition(hit.position);
        edit.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
        edit.insertText(text);
        limit += int(text.size()) - hit.length;
        at = hit.position + int(text.size());
        ++result.count;
    }
    edit.endEditBlock();
    result.end = limit;
    return result;
}

bool TextReplace::isMatch(const QTextDocument &doc, const TextScan::Query &query, int start, int end,
                          TextScan::Hit &hit)
{
    if (end <= start)
        return false;
    hit = TextScan::findNext(doc, query, start);
    return hit.position == start && hit.position + hit.length == end;
}
