// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PromptCommands.h"

#include "commands/TagMarkup.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>

void PromptCommands::Rysunek(InsertionRoad &road, const QString &address)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    if (EditorText::selLength(edit) > 0)
        EditorText::collapseSelection(edit);
    road.InsertAtCaret(TagMarkup::imageTag(address));
}

void PromptCommands::Odsyacz(InsertionRoad &road, const QString &address)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const QString open = TagMarkup::linkOpenTag(address);
    const int selected = EditorText::selLength(edit);
    if (selected > 0) {
        // The selected text stays where it is; the tags go around it.
        EditorText::collapseSelection(edit);
        road.InsertAtCaret(open);
        EditorText::setCaret(edit, EditorText::selStart(edit) + selected);
        road.InsertAtCaret(QStringLiteral("</A>"));
        return;
    }
    road.InsertAtCaret(open + QStringLiteral("</A>"));
    EditorText::setCaret(edit, EditorText::selStart(edit) - 4);
}

void PromptCommands::Skrypt(InsertionRoad &road, const QString &language)
{
    EditBlock block(road);
    const int column = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(
        TagMarkup::scriptBlock(language, CaretGeometry::MakeSpaces(column - 1)));
}
