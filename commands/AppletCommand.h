// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class TAppletDialog;

// The Insert menu's APPLET element; the caret ends after its opening tag,
// where the applet's parameters go.
namespace AppletCommand {

void Applet(InsertionRoad &road, TAppletDialog &dialog, const QString &currentFileName);

} // namespace AppletCommand
