// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QStringView>

class ViewText;

// What a double and a triple click take: the word, the blanks or the mark
// under a column, and a line with its break. Words are the keyboard's:
// letters (Polish ones included), digits and "_".
namespace ClickUnits {

// Columns [from, to) of a line.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;

    friend bool operator==(const Span &, const Span &) = default;
};

// The run of word characters, or of blanks (spaces and tabs), that holds
// the character at column; another character alone (a surrogate pair
// whole). A column just after a word (or at the line's end) takes the
// character before; an empty line gives an empty span.
Span wordAt(QStringView line, qsizetype column);

// The line from its start to the next line's start, the last line to its end.
ViewPosition lineEnd(const ViewText &text, int line);

// A selection [from, to) that grows from a first unit (a word or a line)
// towards the unit at a place: the caret stands at the end that moved.
struct Grown {
    ViewPosition from;
    ViewPosition to;
    ViewPosition caret;
};
Grown grow(ViewPosition firstFrom, ViewPosition firstTo, ViewPosition unitFrom, ViewPosition unitTo);

} // namespace ClickUnits
