// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleCommand.h"

#include "editor/InsertionRoad.h"

namespace StyleCommand {

StyleBlock::Reading read(InsertionRoad &road)
{
    return StyleBlock::ReadStyleBlock(road);
}

void EdytorStylw(InsertionRoad &road, const StyleFields &fields, const StyleBlock::Reading &reading)
{
    if (reading.found == StyleBlock::Found::ByHand)
        return;
    StyleBlock::WriteStyleBlock(road, fields.rows, &reading);
}

} // namespace StyleCommand
