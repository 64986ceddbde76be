// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class TGetStringForm;

// The Insert menu's picture, link and script commands: one question through
// the text prompt, then markup written at the caret.
namespace PromptCommands {

// An IMG tag at the caret, in front of any selected text.
void Rysunek(InsertionRoad &road, TGetStringForm &prompt);
// An A element around the selection, or an empty one with the caret inside.
void Odsyacz(InsertionRoad &road, TGetStringForm &prompt);
// A three-line SCRIPT block with the caret on its indented middle line.
void Skrypt(InsertionRoad &road, TGetStringForm &prompt);

} // namespace PromptCommands
