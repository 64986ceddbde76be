// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/StyleBlock.h"
#include "document/StyleRows.h"

class InsertionRoad;

// The HEAD submenu's style editor: the document's STYLE block read for the
// dialog and, after OK, written back at the end of the head in one step.
namespace StyleCommand {

// The document's first STYLE block; the caret goes where reading stopped
// (StyleBlock::ReadStyleBlock). A block found ByHand is not to be edited.
StyleBlock::Reading read(InsertionRoad &road);
// The fields' rows written in place of the block that reading found, in the
// document still as it was read; a reading found ByHand writes nothing.
void EdytorStylw(InsertionRoad &road, const StyleFields &fields, const StyleBlock::Reading &reading);

} // namespace StyleCommand
