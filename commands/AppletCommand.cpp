// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/AppletCommand.h"

#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"

void AppletCommand::Applet(InsertionRoad &road, const TagMarkup::AppletFields &fields)
{
    EditBlock block(road);
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(TagMarkup::appletText(fields, CaretGeometry::MakeSpaces(k - 1)));
}
