#pragma once

#include <QString>

class InsertionRoad;
class QPlainTextEdit;

// The caret's line, indentation arithmetic, and the prologues that put the
// caret where an inserted block starts and yield its one-based block column.
// The caret is always the selection start; only the caret's line is read.
class CaretGeometry
{
public:
    // How a short blank line is padded up to the indentation of the line above.
    enum class Padding { FromLineLength, FromTextBeforeCaret };

    static int CaretLineIndex(const QPlainTextEdit &edit);
    static QString TextBeforeCaret(const QPlainTextEdit &edit);
    static QString MakeSpaces(int n);
    static int IndentColumn(QStringView s);
    // "line: column" of the caret, as the status bar shows it.
    static QString CaretPositionText(const QPlainTextEdit &edit);

    static int PrepareBlockLine(InsertionRoad &road, bool breakLine,
                                Padding padding = Padding::FromLineLength);
    static int StartBlockLine(InsertionRoad &road);
    static int CaretBlockColumn(InsertionRoad &road);
    static int PrepareWrapLine(InsertionRoad &road, int selStart);

private:
    static int indentOfLineAbove(const QPlainTextEdit &edit);
};
