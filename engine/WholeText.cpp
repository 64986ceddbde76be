// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WholeText.h"

#include "engine/HTMLCodeEdit.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

struct Span {
    int from = 0;
    int to = 0;
    QString text;
};

// The stretch of the old text to write over, and what goes there: the lines
// from the first to the last that differ; lines only gained or only lost
// take or give a line break with them.
Span changedSpan(const QTextDocument &doc, const QStringList &lines)
{
    const qsizetype oldCount = doc.blockCount();
    const qsizetype newCount = lines.size();
    qsizetype head = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && head < newCount && b.text() == lines[head]; b = b.next())
        ++head;
    qsizetype tail = 0;
    for (QTextBlock b = doc.lastBlock(); tail < oldCount - head && tail < newCount - head
                                         && b.text() == lines[newCount - 1 - tail];
         b = b.previous())
        ++tail;
    const qsizetype oldEnd = oldCount - tail;
    const QString added = lines.mid(head, newCount - head - tail).join(QLatin1Char('\n'));
    const bool adds = head < newCount - tail;
    if (head == oldEnd && !adds)
        return {};
    const auto start = [&doc](qsizetype line) { return doc.findBlockByNumber(int(line)).position(); };
    if (head == oldEnd) {
        // Lines go in between two kept ones, or at the end.
        if (head < oldCount)
            return {start(head), start(head), added + QLatin1Char('\n')};
        const int end = doc.characterCount() - 1;
        return {end, end, QLatin1Char('\n') + added};
    }
    const QTextBlock lastChanged = doc.findBlockByNumber(int(oldEnd - 1));
    Span span{start(head), lastChanged.position() + lastChanged.length() - 1, added};
    if (!adds) {
        if (oldEnd < oldCount)
            span.to = start(oldEnd);
        else
            span.from -= 1;
    }
    return span;
}

} // namespace

void WholeText::replace(THTMLCodeEdit &edit, const QString &text)
{
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(LineBreak);
    QTextDocument &doc = *edit.document();
    const Span span = changedSpan(doc, lines);
    if (span.from == span.to && span.text.isEmpty())
        return;
    const THTMLCodeEdit::Place before = THTMLCodeEdit::placeOf(edit.textCursor());
    QTextCursor cursor = edit.textCursor();
    cursor.beginEditBlock();
    cursor.setPosition(span.from);
    cursor.setPosition(span.to, QTextCursor::KeepAnchor);
    cursor.insertText(span.text);
    cursor.endEditBlock();
    edit.markStepPlace(before, THTMLCodeEdit::placeOf(edit.textCursor()));
}
