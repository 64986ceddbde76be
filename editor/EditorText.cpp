// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

int EditorText::offsetFromPosition(const QTextDocument &doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    return position + (block.isValid() ? block.blockNumber() : doc.blockCount() - 1);
}

int EditorText::positionFromOffset(const QTextDocument &doc, int offset)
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

QString EditorText::wholeText(const QPlainTextEdit &edit)
{
    return withCrLf(edit.document()->toRawText());
}

QString EditorText::withCrLf(QString text)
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

int EditorText::selStart(const QPlainTextEdit &edit)
{
    return offsetFromPosition(*edit.document(), edit.textCursor().selectionStart());
}

int EditorText::selLength(const QPlainTextEdit &edit)
{
    const QTextCursor c = edit.textCursor();
    const QTextDocument &doc = *edit.document();
    return offsetFromPosition(doc, c.selectionEnd()) - offsetFromPosition(doc, c.selectionStart());
}

QString EditorText::selectedText(const QPlainTextEdit &edit)
{
    return withCrLf(edit.textCursor().selectedText());
}

void EditorText::setSelection(QPlainTextEdit &edit, int start, int length)
{
    const QTextDocument &doc = *edit.document();
    QTextCursor c(edit.document());
    c.setPosition(positionFromOffset(doc, start));
    c.setPosition(positionFromOffset(doc, start + qMax(0, length)), QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
}

void EditorText::setCaret(QPlainTextEdit &edit, int offset)
{
    setSelection(edit, offset, 0);
}

void EditorText::collapseSelection(QPlainTextEdit &edit)
{
    QTextCursor c = edit.textCursor();
    if (!c.hasSelection())
        return;
    c.setPosition(c.selectionStart());
    edit.setTextCursor(c);
}

QString EditorText::lineText(const QPlainTextEdit &edit, int index)
{
    const QTextBlock block = edit.document()->findBlockByNumber(index);
    return block.isValid() ? block.text() : QString();
}

int EditorText::length(const QPlainTextEdit &edit)
{
    const QTextDocument &doc = *edit.document();
    return doc.characterCount() - 1 + doc.blockCount() - 1;
}
