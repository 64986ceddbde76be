// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class QPlainTextEdit;

// The caret's line, indentation arithmetic, and the prologues that put the
// caret where an inserted block starts and yield its one-based block column.
// The caret is always the selection start; only the caret's line is read.
namespace CaretGeometry {

// How a short blank line is padded up to the indentation of the line above.
enum class Padding { FromLineLength, FromTextBeforeCaret };

int CaretLineIndex(const QPlainTextEdit &edit);
QString TextBeforeCaret(const QPlainTextEdit &edit);
QString MakeSpaces(int n);
int IndentColumn(QStringView s);
// "line: column" of the caret, as the status bar shows it.
QString caretPositionText(const QPlainTextEdit &edit);

int PrepareBlockLine(InsertionRoad &road, bool breakLine,
                     Padding padding = Padding::FromLineLength);
int StartBlockLine(InsertionRoad &road);
int CaretBlockColumn(InsertionRoad &road);
int PrepareWrapLine(InsertionRoad &road, int selStart);

} // namespace CaretGeometry
