// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

class InsertionRoad;

// The Insert menu's APPLET element; the caret ends after its opening tag,
// where the applet's parameters go.
namespace AppletCommand {

void Applet(InsertionRoad &road, const TagMarkup::AppletFields &fields);

} // namespace AppletCommand
