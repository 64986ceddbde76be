// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorText.h"

#include "page/StoreText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

int EditorText::offsetFromPosition(const QTextDocument &doc, int position)
{
    return StoreText::offsetFromPosition(doc, position);
}

int EditorText::positionFromOffset(const QTextDocument &doc, int offset)
{
    return StoreText::positionFromOffset(doc, offset);
}

QString EditorText::wholeText(const QPlainTextEdit &edit)
{
    return withCrLf(edit.document()->toRawText());
}

QString EditorText::withCrLf(QString text)
{
    return StoreText::withCrLf(std::move(text));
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
