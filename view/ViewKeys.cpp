// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewKeys.h"

#include "view/TextView.h"
#include "view/ViewCaret.h"
#include "view/ViewMouse.h"
#include "view/ViewText.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace {

constexpr std::array OwnersKeys = {
    QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo,
};

bool isEnterKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

Qt::KeyboardModifiers chordOf(const QKeyEvent &event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

// As the editor takes typed text: only Ctrl and Ctrl+Shift make text a
// command; AltGr (Ctrl+Alt on some systems) and Alt still type.
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers chord = chordOf(event);
    if (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar c = text.at(0);
    if (c == u'\t')
        return event.key() == Qt::Key_Tab;
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

ViewKeys::ViewKeys(TextView &view)
    : m_view(view)
{
}

bool ViewKeys::wantsKey(const QKeyEvent &event) const
{
    if (!m_view.text())
        return false;
    if (event.matches(QKeySequence::SelectAll))
        return true;
    for (QKeySequence::StandardKey key : OwnersKeys) {
        if (event.matches(key))
            return true;
    }
    if (isMoveKey(event))
        return true;
    if (event.matches(QKeySequence::Delete) || event.matches(QKeySequence::DeleteStartOfWord)
        || event.matches(QKeySequence::DeleteEndOfWord))
        return true;
    const Qt::KeyboardModifiers chord = chordOf(event);
    const bool plain = chord == Qt::NoModifier || chord == Qt::ShiftModifier;
    if (event.key() == Qt::Key_Backspace || isEnterKey(event) || event.key() == Qt::Key_Insert)
        return plain;
    // Alt with a letter stays the menus'.
    return plain && typesText(event);
}

bool ViewKeys::keyPress(const QKeyEvent &event)
{
    if (!m_view.text())
        return false;
    if (event.matches(QKeySequence::SelectAll)) {
        const ViewText &text = *m_view.text();
        m_view.setCaret(ViewCaret::endOfDocument(text));
        m_view.setSelection(ViewCaret::startOfDocument(text), m_view.caret());
        m_view.mouse()->offerPrimarySoon();
        m_vertical = false;
        return true;
    }
    for (QKeySequence::StandardKey key : OwnersKeys) {
        if (event.matches(key)) {
            emit m_view.standardActionRequested(key);
            return true;
        }
    }
    return moveKey(event) || editKey(event);
}

bool ViewKeys::isMoveKey(const QKeyEvent &event)
{
    return moveKey(event, nullptr);
}

bool ViewKeys::moveKey(const QKeyEvent &event)
{
    return moveKey(event, this);
}

bool ViewKeys::moveKey(const QKeyEvent &event, ViewKeys *keys)
{
    struct MoveKeys {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move kind;
    };
    // Without wrapping a block is a line: its keys (none on Linux) move as the line's.
    static constexpr std::array Table = {
        MoveKeys{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextCharacter},
        MoveKeys{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousCharacter},
        MoveKeys{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
        MoveKeys{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::PreviousWord},
        MoveKeys{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextLine},
        MoveKeys{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousLine},
        MoveKeys{QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        MoveKeys{QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        MoveKeys{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::StartOfLine},
        MoveKeys{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfLine},
        MoveKeys{QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, Move::StartOfLine},
        MoveKeys{QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, Move::EndOfLine},
        MoveKeys{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::StartOfDocument},
        MoveKeys{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::EndOfDocument},
    };
    for (const MoveKeys &entry : Table) {
        const bool select = event.matches(entry.select);
        if (select || event.matches(entry.move)) {
            if (keys)
                keys->move(entry.kind, select);
            return true;
        }
    }
    return false;
}

bool ViewKeys::editKey(const QKeyEvent &event)
{
    const ViewText &text = *m_view.text();
    const ViewPosition caret = m_view.caret();
    const Qt::KeyboardModifiers chord = chordOf(event);
    if (event.matches(QKeySequence::DeleteStartOfWord)) {
        requestDelete(ViewEdit::Kind::DeleteWordBack, ViewCaret::previousWord(text, caret));
    } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
        requestDelete(ViewEdit::Kind::DeleteWordForward, ViewCaret::nextWord(text, caret));
    } else if (event.matches(QKeySequence::Delete)) {
        requestDelete(ViewEdit::Kind::DeleteNext, ViewCaret::nextCharacter(text, caret));
    } else if (event.key() == Qt::Key_Backspace && (chord == Qt::NoModifier || chord == Qt::ShiftModifier)) {
        requestDelete(ViewEdit::Kind::DeletePrevious, ViewCaret::previousCodePoint(text, caret));
    } else if (event.key() == Qt::Key_Insert && chord == Qt::NoModifier) {
        m_view.setOverwriteMode(!m_view.overwriteMode());
    } else if (isEnterKey(event)) {
        if (chord & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        request(ViewEdit::Kind::LineBreak, caret, QStringLiteral("\n"));
    } else if (typesText(event)) {
        // Overwrite mode replaces the next character, never the line break.
        const bool over = m_view.overwriteMode() && caret.column < text.lineLength(caret.line);
        request(ViewEdit::Kind::Typing, over ? ViewCaret::nextCharacter(text, caret) : caret, event.text());
    } else {
        return false;
    }
    return true;
}

void ViewKeys::move(Move move, bool extend)
{
    const ViewText &text = *m_view.text();
    const ViewPosition caret = m_view.caret();
    const bool selected = m_view.selectionFrom() < m_view.selectionTo();
    switch (move) {
    case Move::NextLine:
        return moveVertically(1, extend, false);
    case Move::PreviousLine:
        return moveVertically(-1, extend, false);
    case Move::NextPage:
        return moveVertically(std::max(1, m_view.fullyVisibleLines()), extend, true);
    case Move::PreviousPage:
        return moveVertically(-std::max(1, m_view.fullyVisibleLines()), extend, true);
    case Move::NextCharacter:
        // A selection ends where the caret went, at its end or its start.
        return moveTo(selected && !extend ? m_view.selectionTo() : ViewCaret::nextCharacter(text, caret), extend);
    case Move::PreviousCharacter:
        return moveTo(selected && !extend ? m_view.selectionFrom() : ViewCaret::previousCharacter(text, caret),
                      extend);
    case Move::NextWord:
        return moveTo(ViewCaret::nextWord(text, caret), extend);
    case Move::PreviousWord:
        return moveTo(ViewCaret::previousWord(text, caret), extend);
    case Move::StartOfLine:
        return moveTo(ViewCaret::startOfLine(text, caret), extend);
    case Move::EndOfLine:
        return moveTo(ViewCaret::endOfLine(text, caret), extend);
    case Move::StartOfDocument:
        return moveTo(ViewCaret::startOfDocument(text), extend);
    case Move::EndOfDocument:
        return moveTo(ViewCaret::endOfDocument(text), extend);
    }
}

void ViewKeys::moveVertically(int lines, bool extend, bool page)
{
    const ViewText &text = *m_view.text();
    const ViewPosition caret = m_view.caret();
    const int last = std::max(0, text.lineCount() - 1);
    const int target = int(std::clamp<qint64>(qint64(caret.line) + lines, 0, last));
    if (target == caret.line) {
        // At the first or last line only a selection goes on, to its end.
        if (extend)
            moveTo(lines < 0 ? ViewCaret::startOfLine(text, caret) : ViewCaret::endOfLine(text, caret), true);
        return;
    }
    if (!m_vertical || m_verticalCaret != caret)
        m_desiredX = m_view.columnX(caret.line, caret.column);
    if (page) {
        // The page scrolls with the caret, which keeps its row on screen.
        QScrollBar *bar = m_view.verticalScrollBar();
        bar->setValue(bar->value() + (target - caret.line));
    }
    moveTo(m_view.columnAt(target, m_desiredX), extend);
    m_vertical = true;
    m_verticalCaret = m_view.caret();
}

void ViewKeys::moveTo(ViewPosition caret, bool extend)
{
    const ViewPosition from = extend ? anchor() : caret;
    m_view.setCaret(caret);
    m_view.setSelection(from, m_view.caret());
    if (extend)
        m_view.mouse()->offerPrimarySoon();
    m_view.ensureCaretVisible();
    m_vertical = false;
}

ViewPosition ViewKeys::anchor() const
{
    const ViewPosition from = m_view.selectionFrom();
    const ViewPosition to = m_view.selectionTo();
    if (!(from < to))
        return m_view.caret();
    return m_view.caret() == from ? to : from;
}

void ViewKeys::request(ViewEdit::Kind kind, ViewPosition to, const QString &text)
{
    ViewPosition from = m_view.caret();
    if (m_view.selectionFrom() < m_view.selectionTo()) {
        from = m_view.selectionFrom();
        to = m_view.selectionTo();
    }
    m_vertical = false;
    emit m_view.editRequested(ViewEdit{kind, std::min(from, to), std::max(from, to), text});
    m_view.ensureCaretVisible();
}

void ViewKeys::requestDelete(ViewEdit::Kind kind, ViewPosition end)
{
    // Nothing before the text's start or after its end.
    if (m_view.selectionFrom() < m_view.selectionTo() || end != m_view.caret())
        request(kind, end);
}
