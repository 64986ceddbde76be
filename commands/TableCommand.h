// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

class InsertionRoad;

// The Insert menu's table: the whole TABLE element with its rows and cells,
// built from the table dialog's fields and written in one insertion.
namespace TableCommand {

// An oversized table (TagMarkup::tableTooLarge) writes nothing.
void Tabel(InsertionRoad &road, const TagMarkup::TableFields &fields);

} // namespace TableCommand
