// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CloseTagCommand.h"

#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"
#include "html/OpenElement.h"
#include "page/PageDocument.h"

#include <QPlainTextEdit>

bool CloseTagCommand::Zamknijznacznik(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    const PageDocument &page = road.page();
    const int caret = EditorText::selStart(edit);
    const int caretLine = page.lineColumn(caret).line;

    OpenElement::Result found;
    // Wide enough that the growing count cannot wrap before it reaches the
    // first line, where the reading ends.
    qint64 lines = 1;
    for (;;) {
        const int firstLine = int(qMax<qint64>(0, caretLine - lines + 1));
        // From the start of line firstLine up to the caret.
        found = OpenElement::innermost(page.text(page.lineStart(firstLine), caret), firstLine == 0);
        if (found.kind != OpenElement::Result::NeedMore)
            break;
        lines *= 4;
    }
    if (found.kind != OpenElement::Result::Found)
        return false;

    EditBlock block(road);
    EditorText::collapseSelection(edit);
    road.InsertAtCaret(QStringLiteral("</") + found.name + QLatin1Char('>'));
    return true;
}
