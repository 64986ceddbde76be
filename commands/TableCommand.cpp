// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TableCommand.h"

#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"

void TableCommand::Tabel(InsertionRoad &road, const TagMarkup::TableFields &fields)
{
    EditBlock block(road);
    // The dialog refuses an oversized table; the text is never built for one.
    if (TagMarkup::tableTooLarge(fields.rows, fields.columns))
        return;
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.InsertAtCaret(TagMarkup::tableText(fields, CaretGeometry::MakeSpaces(k - 1)));
}
