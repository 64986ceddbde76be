// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class TFontDialog;
class TParagrafDialog;

// The Format menu's font, heading and paragraph elements: the selection is
// wrapped, or an empty pair goes in with the caret between its tags.
namespace FormatCommands {

void Czcionka(InsertionRoad &road, TFontDialog &dialog);
// tagName is "H1" to "H6".
void heading(InsertionRoad &road, const QString &tagName);
void Akapit(InsertionRoad &road, TParagrafDialog &dialog);

} // namespace FormatCommands
