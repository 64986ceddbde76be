// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FormatCommands.h"

#include "commands/InlineTags.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>

void FormatCommands::Czcionka(InsertionRoad &road, const TagMarkup::FontFields &fields)
{
    EditBlock block(road);
    const QString a = TagMarkup::fontTagBody(fields);
    if (a.isEmpty())
        return;
    const QString open = QLatin1Char('<') + a + QLatin1Char('>');
    InlineTags::wrap(road, open, QStringLiteral("</FONT>"));
}

void FormatCommands::heading(InsertionRoad &road, const QString &tagName)
{
    EditBlock block(road);
    const QString open = QLatin1Char('<') + tagName + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tagName + QLatin1Char('>');
    QPlainTextEdit &edit = road.editor();
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        CaretGeometry::PrepareBlockLine(road, true);
        InlineTags::emptyPair(road, open, close);
        return;
    }
    // Preparing the line can move the selected text, so its start is taken from the returned
    // offset and not from the old one.
    int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    // With s at 10, "<H1>" moves the text to 14; five selected characters then put the closing tag
    // at 19.
    s += int(open.size());
    InlineTags::closeAndReselect(road, close, s, l);
}

void FormatCommands::Akapit(InsertionRoad &road, const TagMarkup::ParagraphFields &fields)
{
    EditBlock block(road);
    const QString open = TagMarkup::paragraphOpenTag(fields);
    const QString close = QStringLiteral("</P>");
    QPlainTextEdit &edit = road.editor();
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        CaretGeometry::PrepareBlockLine(road, true, CaretGeometry::Padding::FromTextBeforeCaret);
        InlineTags::emptyPair(road, open, close);
        return;
    }
    const int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    InlineTags::closeAndReselect(road, close, s + int(open.size()), l);
}
