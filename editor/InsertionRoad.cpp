// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/InsertionRoad.h"

#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/NationalLetters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace {

struct KeyOfCode {
    int qtKey;
    QString text;
};

bool keyOfCode(int code, KeyOfCode &out)
{
    switch (code) {
    case InsertionRoad::Enter: out = {Qt::Key_Return, QStringLiteral("\r")}; return true;
    case InsertionRoad::End: out = {Qt::Key_End, {}}; return true;
    case InsertionRoad::Home: out = {Qt::Key_Home, {}}; return true;
    case InsertionRoad::Left: out = {Qt::Key_Left, {}}; return true;
    case InsertionRoad::Up: out = {Qt::Key_Up, {}}; return true;
    case InsertionRoad::Right: out = {Qt::Key_Right, {}}; return true;
    case InsertionRoad::Down: out = {Qt::Key_Down, {}}; return true;
    case InsertionRoad::Delete: out = {Qt::Key_Delete, {}}; return true;
    default: return false;
    }
}

} // namespace

const QString InsertionRoad::CrLf = QStringLiteral("\r\n");

InsertionRoad::InsertionRoad(THTMLCodeEdit &editor)
    : m_editor(editor)
{
}

QPlainTextEdit &InsertionRoad::editor() const
{
    return m_editor;
}

PageDocument &InsertionRoad::page() const
{
    return m_editor.page();
}

void InsertionRoad::setCaret(int position)
{
    m_editor.setCaret(THTMLCodeEdit::Place{position, position});
}

void InsertionRoad::select(int position, int length)
{
    m_editor.select(position, length);
}

const CodePage &InsertionRoad::codePage() const
{
    return m_editor.codePage();
}

template <typename Change>
void InsertionRoad::change(Change &&doChange)
{
    if (m_blockDepth == 0) {
        doChange();
        return;
    }
    // Each change is a small edit block of its own that joins the step the
    // outermost block began: one big open block would hold back the
    // document's change signals and layout until the command ends, and the
    // command reads both on its way.
    QTextDocument &document = *m_editor.document();
    const int itemsBefore = document.availableUndoSteps();
    // The step opens where the caret stood when the block began (else on
    // its line): Qt's undo puts the caret back to the place its first edit
    // block was opened at. A copy of the caret, or a line's start, costs no
    // layout of the line, as setting a cursor's position would.
    QTextCursor cursor = m_editor.textCursor();
    if (!m_blockHasStep && cursor.position() != m_stepPosition) {
        const QTextBlock line = document.findBlock(m_stepPosition);
        cursor = line.isValid() ? QTextCursor(line) : QTextCursor(&document);
    }
    if (m_blockHasStep)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    doChange();
    cursor.endEditBlock();
    if (document.availableUndoSteps() != itemsBefore)
        m_blockHasStep = true;
}

void InsertionRoad::StageText(QString text)
{
    m_savedText = m_staging.hasText() ? m_staging.text() : QString();
    m_staging.clear();
    m_staging.setText(text);
}

void InsertionRoad::RestoreClipboard()
{
    m_staging.clear();
    if (!m_savedText.isEmpty())
        StageText(m_savedText);
}

void InsertionRoad::Paste()
{
    pasteDeclaring(m_staging);
}

void InsertionRoad::PasteFrom(const QMimeData &source)
{
    EditBlock block(*this);
    pasteDeclaring(source);
}

bool InsertionRoad::mayDeclare(const QString &text) const
{
    return !m_editor.headMarks().hasCharset() && NationalLetters::holdsPolishLetter(text);
}

void InsertionRoad::declareLetters()
{
    // The line names ISO-8859-2: it would misname the bytes of a
    // Windows-1250 page, and a UTF-8 page needs none.
    if (m_editor.codePage().set() == CodePage::Set::Iso8859_2)
        NationalLetters::EnsureCharsetMeta(*this, m_editor.headMarks());
}

void InsertionRoad::pasteDeclaring(const QMimeData &source)
{
    const bool declares = source.hasText() && mayDeclare(source.text());
    // The declaration joins the paste's undo step.
    std::optional<EditBlock> step;
    if (declares)
        step.emplace(*this);
    change([&] { m_editor.pasteFrom(source); });
    if (declares)
        declareLetters();
    m_editor.ensureCursorVisible();
}

void InsertionRoad::InsertAtCaret(const QString &text)
{
    StageText(text);
    Paste();
    RestoreClipboard();
}

void InsertionRoad::insertEndingOnLineAbove(const QString &block)
{
    StageText(block);
    Paste();
    SendEditorKey(Up);
    SendEditorKey(End);
    RestoreClipboard();
}

void InsertionRoad::TypeAtCaret(const QString &text)
{
    // The editor's own cursor follows an insertion at its place, as when
    // the editor types a key itself.
    const auto type = [&] { m_editor.textCursor().insertText(text); };
    // Outside an edit block Qt merges typed text into one undo step; the
    // first other letter of a page that follows its declaration is a step
    // of its own, which the end of the following joins.
    const bool endsFollowing = m_editor.followsDeclaration()
                               && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; });
    if (m_blockDepth == 1 && !m_blockHasStep && !endsFollowing)
        type();
    else
        change(type);
}

void InsertionRoad::SendEditorKey(int key)
{
    m_autoIndentArmed = false;
    KeyOfCode k;
    if (keyOfCode(key, k)) {
        if (key == Right) {
            // Right clears a selection and lands one character past its end.
            QTextCursor c = m_editor.textCursor();
            if (c.hasSelection()) {
                c.setPosition(c.selectionEnd());
                m_editor.setTextCursor(c);
            }
        }
        m_simulating = true;
        QKeyEvent event(QEvent::KeyPress, k.qtKey, Qt::NoModifier, k.text);
        change([&] { QCoreApplication::sendEvent(&m_editor, &event); });
        m_simulating = false;
    }
    m_autoIndentArmed = true;
}
