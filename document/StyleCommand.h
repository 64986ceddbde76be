// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class InsertionRoad;
class TStyleDialog;

// The HEAD submenu's style editor: the document's STYLE block read into the
// dialog and, after OK, written back at the end of the head in one step.
namespace StyleCommand {

void EdytorStylw(InsertionRoad &road, TStyleDialog &dialog);

} // namespace StyleCommand
