// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListCommands.h"

#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>

namespace {

// An OL or UL with one empty item; the caret ends after its "<LI>".
void simpleList(InsertionRoad &road, const QString &tag)
{
    // The column counts from 1, so a list at column 5 is indented by four spaces.
    const int c = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(TagMarkup::simpleListText(tag, CaretGeometry::MakeSpaces(c - 1)));
}

} // namespace

void ListCommands::Tekstsformatowany(InsertionRoad &road)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const int n = EditorText::selLength(edit);
    if (n == 0) {
        CaretGeometry::StartBlockLine(road);
        road.InsertAtCaret(QStringLiteral("<PRE></PRE>"));
        // Six is the length of "</PRE>", which brings the caret back between the tags.
        EditorText::setCaret(edit, EditorText::selStart(edit) - 6);
        return;
    }
    // The start and length are both read before the selection collapses, since they are needed to
    // place the closing tag and to select the text again.
    int s = EditorText::selStart(edit);
    EditorText::collapseSelection(edit);
    // The returned value is added as the shift of the text. A start of 20, a shift of 2 and the
    // five characters of "<PRE>" give 27; with 30 characters selected the closing tag goes in at
    // 57.
    s += CaretGeometry::StartBlockLine(road);
    road.InsertAtCaret(QStringLiteral("<PRE>"));
    s += 5;
    EditorText::setCaret(edit, s + n);
    road.InsertAtCaret(QStringLiteral("</PRE>"));
    EditorText::setSelection(edit, s, n);
}

void ListCommands::Numerowanie(InsertionRoad &road)
{
    EditBlock block(road);
    simpleList(road, QStringLiteral("OL"));
}

void ListCommands::Wypunktowanie(InsertionRoad &road)
{
    EditBlock block(road);
    simpleList(road, QStringLiteral("UL"));
}

void ListCommands::Listaopisowa(InsertionRoad &road, const TagMarkup::DefinitionListFields &fields)
{
    EditBlock block(road);
    const int c = CaretGeometry::PrepareBlockLine(road, true);
    road.InsertAtCaret(TagMarkup::definitionListText(fields, c));
}
