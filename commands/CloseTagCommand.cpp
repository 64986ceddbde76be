// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CloseTagCommand.h"

#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"
#include "html/OpenElement.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The text from the start of line first up to the caret, lines joined by CR LF.
QString textFrom(const QTextBlock &first, const QTextBlock &caretBlock, int caretInBlock)
{
    QString text;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (b == caretBlock) {
            text += b.text().left(caretInBlock);
            break;
        }
        text += b.text();
        text += InsertionRoad::CrLf;
    }
    return text;
}

} // namespace

bool CloseTagCommand::Zamknijznacznik(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    const QTextCursor caret = edit.textCursor();
    const QTextDocument &doc = *edit.document();
    const QTextBlock caretBlock = doc.findBlock(caret.selectionStart());
    const int caretInBlock = caret.selectionStart() - caretBlock.position();

    OpenElement::Result found;
    // Wide enough that the growing count cannot wrap before it reaches the
    // first line, where the reading ends.
    qint64 lines = 1;
    for (;;) {
        const int firstLine = int(qMax<qint64>(0, caretBlock.blockNumber() - lines + 1));
        const QTextBlock first = doc.findBlockByNumber(firstLine);
        found = OpenElement::innermost(textFrom(first, caretBlock, caretInBlock), firstLine == 0);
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
