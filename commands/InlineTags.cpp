#include "commands/InlineTags.h"

#include "engine/EditBlock.h"
#include "engine/EditorText.h"
#include "engine/InsertionRoad.h"

#include <QPlainTextEdit>

void InlineTags::Wrap(InsertionRoad &road, const QString &open, const QString &close)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const int s = EditorText::selStart(edit);
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        road.StageText(open + close);
        road.Paste();
        EditorText::setCaret(edit, EditorText::selStart(edit) - int(close.size()));
        road.RestoreClipboard();
        return;
    }
    road.StageText(open);
    EditorText::collapseSelection(edit);
    road.Paste();
    road.RestoreClipboard();
    road.StageText(close);
    EditorText::setCaret(edit, s + int(open.size()) + l);
    road.Paste();
    road.RestoreClipboard();
    EditorText::setSelection(edit, s + int(open.size()), l);
}

void InlineTags::SingleTag(InsertionRoad &road, const QString &tag)
{
    EditBlock block(road);
    EditorText::collapseSelection(road.editor());
    road.InsertAtCaret(tag);
}
