// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>
#include <QString>

class CodePage;
class PageDocument;
class QPlainTextEdit;
class THTMLCodeEdit;

// The road every command writes by: text staged on the program's own staging
// clipboard and pasted by the editor, the staging clipboard emptied
// afterwards, and simulated keys. The system clipboard is never touched.
class InsertionRoad
{
public:
    // Virtual-key codes that SendEditorKey delivers.
    enum Key : int { Enter = 13, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Delete = 46 };
    // The line break of the document text.
    static const QString CrLf;

    explicit InsertionRoad(THTMLCodeEdit &editor);

    QPlainTextEdit &editor() const;
    // The page the road writes into.
    PageDocument &page() const;
    // Puts the caret at position (a store position), no selection.
    void setCaret(int position);
    // Selects length positions from position, the caret behind them.
    void select(int position, int length);
    // The character set of the document the road writes into.
    const CodePage &codePage() const;

    // Puts text on the staging clipboard after keeping what it held.
    void StageText(QString text);
    // Empties the staging clipboard and puts back what it held at the last
    // StageText.
    void RestoreClipboard();
    // The editor pastes the staging clipboard at the caret. A Polish letter
    // in the text adds the charset declaration where typing one would
    // (NationalLetters::EnsureCharsetMeta), in the same undo step.
    void Paste();
    // The user's paste or drop of source at the caret, by the same rule: an
    // undo step of its own, never joined to the typing before it.
    void PasteFrom(const QMimeData &source);
    // Whether pasting text needs the declaration afterwards; cheap to ask.
    bool mayDeclare(const QString &text) const;
    // The declaration after a Polish letter went into the page, unless the
    // page's set is one the declaration does not name.
    void declareLetters();
    // StageText, paste, RestoreClipboard.
    void InsertAtCaret(const QString &text);
    // Inserts a block and leaves the caret at the end of its last line but
    // one, where the user writes the block's content.
    void insertEndingOnLineAbove(const QString &block);
    // Delivers one key to the editor as if typed (virtual-key codes 13, 35 to
    // 40 and 46; any other code does nothing); Enter stays a plain line break.
    void SendEditorKey(int key);
    // Inserts typed text at the caret, as the editor's own typing does: it
    // joins the typing around it, unless the edit block it is typed in has
    // written something already (a charset line, an indent), which it joins.
    void TypeAtCaret(const QString &text);

    bool AutoIndentArmed() const { return m_autoIndentArmed; }
    void setAutoIndentArmed(bool armed) { m_autoIndentArmed = armed; }
    // True while SendEditorKey delivers its key.
    bool isSimulatingKey() const { return m_simulating; }
    const QString &SavedClipboardText() const { return m_savedText; }
    // The staging clipboard, which the editor's paste takes its text from.
    const QMimeData &stagingClipboard() const { return m_staging; }

private:
    friend class EditBlock;

    // Runs one change of the document; inside an edit block it joins the
    // block's undo step, so that the document still finishes each change
    // (its signals and layout) at once.
    template <typename Change>
    void change(Change &&doChange);
    void pasteDeclaring(const QMimeData &source);

    THTMLCodeEdit &m_editor;
    QMimeData m_staging;
    QString m_savedText;
    bool m_autoIndentArmed = false;
    bool m_simulating = false;
    // Open edit blocks, whether the outermost one holds an undo step yet,
    // and the caret when it opened (anchor and position).
    int m_blockDepth = 0;
    bool m_blockHasStep = false;
    int m_stepAnchor = 0;
    int m_stepPosition = 0;
};
