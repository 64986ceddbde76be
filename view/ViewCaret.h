// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QStringView>

#include <utility>

class ViewText;

// Where the caret goes by character, word, line end and document end, as
// QPlainTextEdit's caret goes on Linux. Each looks at the caret's line only
// near the caret: a move in a long line costs what it passes over.
namespace ViewCaret {

// The position kept within the text: the line within its lines, the column
// within its line.
ViewPosition clamped(const ViewText &text, ViewPosition position);

// A character as the user sees it (a surrogate pair, a letter with its
// combining marks); past a line's end to the next line's start.
ViewPosition nextCharacter(const ViewText &text, ViewPosition position);
ViewPosition previousCharacter(const ViewText &text, ViewPosition position);
// One code point back (a surrogate pair is one): what Backspace removes, so
// that it takes a combining mark off its letter.
ViewPosition previousCodePoint(const ViewText &text, ViewPosition position);

// Words are runs of characters that are neither spaces nor ASCII
// punctuation (letters of every script, digits, "_", marks, other signs);
// a run of ASCII punctuation stops the caret as a word does. Forward, the
// caret passes the run it is in and the spaces after it; back, the spaces
// before it and the run before them. A line's end and start are stops.
ViewPosition nextWord(const ViewText &text, ViewPosition position);
ViewPosition previousWord(const ViewText &text, ViewPosition position);

ViewPosition startOfLine(const ViewText &text, ViewPosition position);
ViewPosition endOfLine(const ViewText &text, ViewPosition position);
ViewPosition startOfDocument(const ViewText &text);
ViewPosition endOfDocument(const ViewText &text);

// The same rules inside one line, column to column.
qsizetype nextGraphemeInLine(QStringView line, qsizetype column);
qsizetype previousGraphemeInLine(QStringView line, qsizetype column);
qsizetype nextWordInLine(QStringView line, qsizetype column);
qsizetype previousWordInLine(QStringView line, qsizetype column);
// The run of one kind (a word, ASCII punctuation or spaces) that holds the
// character at column, as columns [first, second): what a double click
// takes. A column just after a word (or at the line's end) takes the
// character before; an empty line gives an empty run.
std::pair<qsizetype, qsizetype> runInLine(QStringView line, qsizetype column);

} // namespace ViewCaret
