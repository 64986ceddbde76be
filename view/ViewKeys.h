// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewEdit.h"
#include "view/ViewTypes.h"

class QKeyEvent;
class TextView;

// The keys of a text view, matched by QKeySequence's standard keys as a
// QPlainTextEdit matches them: moves and selections it makes itself, with
// the caret kept on screen and, up and down, at the x it had; typing,
// deleting and the clipboard's and history's keys it asks its owner for.
class ViewKeys
{
public:
    explicit ViewKeys(TextView &view);

    // Takes a key press; false when the key is none of the view's.
    bool keyPress(const QKeyEvent &event);
    // Whether the key is the view's before any shortcut of the window.
    bool wantsKey(const QKeyEvent &event) const;

private:
    enum class Move {
        NextCharacter, PreviousCharacter, NextWord, PreviousWord, NextLine, PreviousLine,
        NextPage, PreviousPage, StartOfLine, EndOfLine, StartOfDocument, EndOfDocument,
    };

    static bool isMoveKey(const QKeyEvent &event);
    bool moveKey(const QKeyEvent &event);
    // Moves as the key asks when keys is given; whether it is a move key.
    static bool moveKey(const QKeyEvent &event, ViewKeys *keys);
    bool editKey(const QKeyEvent &event);
    void move(Move move, bool extend);
    void moveVertically(int lines, bool extend, bool page);
    void moveTo(ViewPosition caret, bool extend);
    ViewPosition anchor() const;
    void request(ViewEdit::Kind kind, ViewPosition to, const QString &text = {});
    void requestDelete(ViewEdit::Kind kind, ViewPosition end);

    TextView &m_view;
    // The x that up and down keep, while the caret is where they left it.
    double m_desiredX = 0;
    ViewPosition m_verticalCaret;
    bool m_vertical = false;
};
