// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QString>

// What a key asked of the text: the characters from..to (from <= to) become
// text, in which "\n" breaks a line. The view never applies it: its owner
// does, then puts the caret where it wants it (setCaret, setSelection).
struct ViewEdit {
    enum class Kind {
        Typing,         // printable text or a tab; replaces the selection or, in overwrite mode, the next character
        LineBreak,      // Enter
        DeletePrevious, // Backspace: the selection, else one code point back or the line break before
        DeleteNext,     // Delete: the selection, else the next character or the line break after
        DeleteWordBack, // Ctrl+Backspace: the selection, else back to the word's start
        DeleteWordForward, // Ctrl+Delete: the selection, else to the next word's start
    };

    Kind kind = Kind::Typing;
    ViewPosition from;
    ViewPosition to;
    QString text;
};
