// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PromptCommands.h"

#include "commands/TagMarkup.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"
#include "pickers/GetString.h"

#include <QPlainTextEdit>

namespace {

const int DocumentsFilter = 1;
const int PicturesFilter = 2;

bool ask(TGetStringForm &prompt, const QString &question)
{
    prompt.setWindowTitle(question);
    return prompt.exec() == QDialog::Accepted;
}

} // namespace

void PromptCommands::Rysunek(InsertionRoad &road, TGetStringForm &prompt)
{
    EditBlock block(road);
    prompt.setFilterIndex(PicturesFilter);
    if (!ask(prompt, PromptCaptions::ImageAddress))
        return;
    QPlainTextEdit &edit = road.editor();
    if (EditorText::selLength(edit) > 0)
        EditorText::collapseSelection(edit);
    road.InsertAtCaret(TagMarkup::imageTag(prompt.answer()));
}

void PromptCommands::Odsyacz(InsertionRoad &road, TGetStringForm &prompt)
{
    EditBlock block(road);
    prompt.setFilterIndex(DocumentsFilter);
    if (!ask(prompt, PromptCaptions::LinkAddress))
        return;
    QPlainTextEdit &edit = road.editor();
    const QString open = TagMarkup::linkOpenTag(prompt.answer());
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

void PromptCommands::Skrypt(InsertionRoad &road, TGetStringForm &prompt)
{
    EditBlock block(road);
    if (!ask(prompt, PromptCaptions::ScriptLanguage))
        return;
    const int column = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(
        TagMarkup::scriptBlock(prompt.answer(), CaretGeometry::MakeSpaces(column - 1)));
}
