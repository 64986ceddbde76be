// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TableCommand.h"

#include "commands/TableForm.h"
#include "commands/TagMarkup.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"

void TableCommand::Tabel(InsertionRoad &road, TTableDialog &dialog)
{
    EditBlock block(road);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TagMarkup::TableFields fields = dialog.fields();
    // The dialog refuses an oversized table; the text is never built for one.
    if (TTableDialog::TooLarge(fields.rows, fields.columns))
        return;
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.InsertAtCaret(TagMarkup::tableText(fields, CaretGeometry::MakeSpaces(k - 1)));
}
