// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class InsertionRoad;

// Enter keeps the indentation of its line and continues <LI> and <OPTION> lines.
namespace AutoIndent {

// Writes the new line for a typed Enter; the Enter itself is then dropped.
void handleEnter(InsertionRoad &road);

} // namespace AutoIndent
