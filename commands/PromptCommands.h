// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;

// The Insert menu's picture, link and script commands: the one answer of
// the text prompt, written as markup at the caret.
namespace PromptCommands {

// An IMG tag at the caret, in front of any selected text.
void Rysunek(InsertionRoad &road, const QString &address);
// An A element around the selection, or an empty one with the caret inside.
void Odsyacz(InsertionRoad &road, const QString &address);
// A three-line SCRIPT block with the caret on its indented middle line.
void Skrypt(InsertionRoad &road, const QString &language);

} // namespace PromptCommands
