// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class InsertionRoad;

// "Zamknij znacznik": the end tag of the innermost element open before the
// caret, written at the caret.
namespace CloseTagCommand {

// Writes the end tag in one undo step and returns true; false, with the
// text unchanged, when nothing is open before the caret. Reads the text
// before the caret back from the caret's line, a growing number of lines at
// a time, until the open element's start tag is in it.
bool Zamknijznacznik(InsertionRoad &road);

} // namespace CloseTagCommand
