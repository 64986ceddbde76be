// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/InlineTags.h"

#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>

// Inserts tags by staging text, pasting it and restoring the clipboard, in that order. wrap places
// the opening tag before the selection and hands over to closeAndReselect, or to emptyPair when
// nothing is selected.
void InlineTags::wrap(InsertionRoad &road, const QString &open, const QString &close)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const int s = EditorText::selStart(edit);
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        emptyPair(road, open, close);
        return;
    }
    road.StageText(open);
    // Without this the paste would replace the selected text.
    EditorText::collapseSelection(edit);
    road.Paste();
    road.RestoreClipboard();
    // A selection at 10 starts at 13 once "<B>" stands before it.
    closeAndReselect(road, close, s + int(open.size()), l);
}

void InlineTags::emptyPair(InsertionRoad &road, const QString &open, const QString &close)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(open + close);
    road.Paste();
    // The paste leaves the caret after the pair; stepping back by the closing tag's length puts it
    // between the tags.
    EditorText::setCaret(edit, EditorText::selStart(edit) - int(close.size()));
    road.RestoreClipboard();
}

void InlineTags::closeAndReselect(InsertionRoad &road, const QString &close, int start, int length)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(close);
    // The offset already counts the opening tag, so that tag must be in the text by now.
    EditorText::setCaret(edit, start + length);
    road.Paste();
    road.RestoreClipboard();
    EditorText::setSelection(edit, start, length);
}

void InlineTags::singleTag(InsertionRoad &road, const QString &tag)
{
    EditBlock block(road);
    EditorText::collapseSelection(road.editor());
    road.InsertAtCaret(tag);
}
