// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"
#include "page/HeadMarks.h"
#include "text/CodePage.h"
#include "text/LineEnds.h"

#include <QObject>
#include <QString>
#include <QTextBlock>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTextCursor;
class QTextDocument;

// The page being edited, below every widget: its text, its character set
// and how the set follows the declaration, its head marks, its line breaks
// and whether it differs from its file. The editor widget shows it and types into it; commands and tools
// read it here.
//
// Offsets count a line break as two characters (CR LF), the way commands
// count; positions are the text store's own (a line break is one).
//
// A second text store behind this class would have to provide: the lines
// by number and their text, stepping from a line to the next and the one
// before (Line), the line holding a position, the store's length in
// positions, a revision that grows with every change, a search within
// lines; edit groups that gather every change while they are open
// into one undo step (or join the step before) and undo steps of the
// page's own (addUndoStep) inside them; a change signal with the position
// and the characters removed and added, given once the change is in the
// store, and one when an edit group has finished; a whole text put in at
// once (the view's load) and a stretch replaced. Everything else here (the
// set, the marks, the offsets) is built on those.
class PageDocument : public QObject
{
    Q_OBJECT
public:
    explicit PageDocument(QObject *parent = nullptr);
    ~PageDocument() override;

    // The store the view shows and its cursors write into (a view puts its
    // own layout on it); commands read the page through the functions below.
    QTextDocument &store() const { return *m_store; }

    int lineCount() const;
    // The text of line index (0-based), without its break; empty past the
    // last line.
    QString lineText(int index) const;
    // The whole text with CR LF line breaks, every character kept.
    QString text() const;
    // The text from offset from to offset to, CR LF line breaks; read line
    // by line, never the whole text.
    QString text(int from, int to) const;
    // In offsets.
    int length() const;
    // The text handed to take in pieces of whole lines of about 256 Ki
    // characters (a longer line is a piece of its own), each line but the
    // last ended by lineBreak; false as soon as take answers false. A page
    // of up to copyLimit positions is read through one copy of its whole
    // text, which is faster; a bigger one line by line, without the copy.
    bool readPieces(QLatin1StringView lineBreak, qsizetype copyLimit,
                    const std::function<bool(QStringView piece)> &take) const;
    // Offset of the first match at or after offset from, or -1; a match lies
    // within one line, letters folded unless matchCase.
    int find(QStringView needle, int from = 0, bool matchCase = false) const;
    // One line of the page, cheap to copy and to step from (a big page is
    // walked line by line, never copied whole). Positions are the store's.
    class Line
    {
    public:
        Line() = default;
        bool isValid() const { return m_block.isValid(); }
        int number() const { return m_block.blockNumber(); }
        // The position of its first character.
        int position() const { return m_block.position(); }
        // In positions, without its break.
        int length() const { return m_block.length() - 1; }
        QString text() const { return m_block.text(); }
        Line next() const { return Line(m_block.next()); }
        Line previous() const { return Line(m_block.previous()); }
        bool operator==(const Line &other) const { return m_block == other.m_block; }

    private:
        friend class PageDocument;
        explicit Line(QTextBlock block) : m_block(block) {}
        QTextBlock m_block;
    };
    // The line of index (0-based), not valid past the last one.
    Line line(int index) const;
    // The line that holds position.
    Line lineAt(int position) const;
    Line firstLine() const { return line(0); }
    // In positions: every character and one for each line break, and one
    // more after the last line (the store's count).
    int positionCount() const;
    // Grows with every change of the text; a reading made at one revision
    // still holds while it stays.
    int revision() const;
    // The position of the first match at or after position from, or -1; a
    // match lies within one line, letters folded unless matchCase.
    int findPosition(QStringView needle, int from, bool matchCase = false) const;
    struct LineColumn {
        int line = 0;
        int column = 0;
    };
    // The line and column of offset; an offset inside a line break, or past
    // the end, stands at its line's end.
    LineColumn lineColumn(int offset) const;
    int offset(int line, int column) const;
    int lineStart(int line) const { return offset(line, 0); }
    int offsetFromPosition(int position) const;
    int positionFromOffset(int offset) const;

    // Everything changed while a group lives is one undo step; JoinPrevious
    // adds it to the step before. The step's undoing puts the caret back to
    // the start of the text (a view sets its own caret afterwards).
    class EditGroup
    {
    public:
        enum class Join { NewStep, PreviousStep };
        explicit EditGroup(PageDocument &page, Join join = Join::NewStep);
        ~EditGroup();
        EditGroup(const EditGroup &) = delete;
        EditGroup &operator=(const EditGroup &) = delete;
        // Puts text (line breaks "\n") in place of the length characters
        // from position (the store's positions).
        void replace(int position, int length, const QString &text);

    private:
        // Writes into the store; nothing outside the group reaches it.
        std::unique_ptr<QTextCursor> m_cursor;
    };
    // A step of the page's own in the undo history (an open group's, else
    // one of its own): undo and redo run when the history takes it back or
    // again. The page keeps them until it forgets its history.
    void addUndoStep(std::function<void()> undo, std::function<void()> redo);
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

    // A whole new text: the view puts text into the store between the two
    // calls (line breaks CR LF or LF), held in codePage; declared is the
    // set's name as the page declares it. While the text holds nothing but
    // ASCII, the set follows the charset declaration (CharsetDeclaration)
    // as it is typed or removed (none: ISO-8859-2), when the new set holds
    // every character of the change; from the first other character on it
    // stays until the next load. The line breaks are those of text
    // (LineEnds), or lineBreak where the text cannot tell them. beginLoad
    // answers the count of the text's lines.
    qsizetype beginLoad(const QString &text, CodePage codePage, std::optional<LineBreak> lineBreak);
    void endLoad(const QString &text, const QString &declared);
    // A whole new text as one step of the undo history, the set with it:
    // only the stretch that differs is rewritten (TextReload). The line
    // breaks become the new text's (no undo step); the set follows the
    // declaration afterwards only where it did before too.
    void replaceText(QString text, CodePage codePage, const QString &declared);

    const CodePage &codePage() const { return m_codePage; }
    // The set's name as the page declares it; empty when it declares none.
    const QString &declaredName() const { return m_declaredName; }
    // Puts the page into another set as a step of the undo history: undone
    // and redone with the edit group it is part of. The caller has made the
    // text fit for the set.
    void changeCodePage(CodePage codePage, const QString &declared);
    // Whether the set still follows a typed or pasted declaration (the text
    // has held nothing but ASCII since the load).
    bool followsDeclaration() const { return m_followsDeclaration; }

    // How a save ends the page's lines. The user's choice changes no text,
    // so it is no step of the undo history: it marks the page modified.
    LineBreak lineBreak() const { return m_lineBreak; }
    void setLineBreak(LineBreak lineBreak);

    // Whether the page differs from what was last read or written: the undo
    // history knows when the text (and its set) is back there.
    bool isModified() const;
    // Cleared, the history's present state becomes the one it comes back
    // to; set, no state of the history counts as the file's any more.
    void setModified(bool modified);

    // What the page's file (at path) was when last read or written; an
    // untitled page's path is empty.
    const DiskState &diskState() const { return m_disk; }
    const QString &diskPath() const { return m_diskPath; }
    void setDiskState(const QString &path, const DiskState &state);

    const HeadMarks &headMarks() const { return *m_marks; }

signals:
    // Positions of the store: from position, removed characters made way
    // for added ones.
    void contentsChange(int position, int removed, int added);
    // After every change of the store, its colours' too, once the edit group
    // that made it has finished.
    void contentsChanged();
    // The set or its declared name was set: by a load, a command, its
    // undoing, or the declaration typed.
    void characterSetSet();
    // The set changed with the text kept.
    void codePageChanged();
    // The line breaks were set: by a load, a new whole text or the user.
    void lineBreakSet();
    // The user chose the line breaks anew with the text kept.
    void lineBreakChanged();
    // isModified changed: by an edit, its undoing, or setModified.
    void modifiedChanged(bool modified);

private:
    // The set, and how it follows the declaration: what an undo step of the
    // set gives back.
    struct SetState {
        CodePage codePage;
        QString declaredName;
        bool follows = false;
        std::optional<CodePage::Set> declared;
    };
    SetState setState() const;
    void restoreSetState(const SetState &state);
    void addSetStep(const SetState &before, const SetState &after);
    void followDeclaration(int position, int charsRemoved, int charsAdded);
    // Puts the set that followDeclaration changed into the undo step of the
    // edit that changed the declaration, once the store has finished it.
    void recordFollowedSet();
    // Whether every character of the lines from position to position + length
    // has its place in page.
    bool holdsChange(const CodePage &page, int position, int length) const;
    void readLeadingDeclaration();
    void storeModificationChanged(bool modified);
    void showModified(bool modified);

    QTextDocument *m_store;
    std::unique_ptr<HeadMarks> m_marks;
    CodePage m_codePage;
    LineBreak m_lineBreak = LineBreak::CrLf;
    bool m_followsDeclaration = true;
    // The set the declaration named at the last change.
    std::optional<CodePage::Set> m_declared;
    QString m_declaredName;
    // The set before and after followDeclaration changed it, until the
    // change is recorded as an undo step.
    std::optional<std::pair<SetState, SetState>> m_followed;
    QString m_diskPath;
    DiskState m_disk;
    // What modifiedChanged last told.
    bool m_modified = false;
    // setModified is moving the history's clean state: the store's signals
    // then are no edit.
    bool m_markingByHand = false;
};
