// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class InsertionRoad;
class TTableDialog;

// The Insert menu's table: the whole TABLE element with its rows and cells,
// built from the table dialog and written in one insertion.
namespace TableCommand {

void Tabel(InsertionRoad &road, TTableDialog &dialog);

} // namespace TableCommand
