// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/BlockIndex.h"
#include "store/StoreHistory.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// A page's text held for big pages: lines in blocks. Each block is one
// QString of whole lines, every line ended by "\n" (the last line of the
// store by one more "\n" of the store's own, so each block ends in one),
// with the offsets where its lines start; a Fenwick tree of the blocks'
// characters and lines (BlockIndex) finds a line or a position in
// O(log n). Blocks rather than a piece tree: a line's text is one
// QStringView into its block, a key rewrites a block of a few kilobytes
// (or the one long line it is), and the memory is the text as UTF-16 plus
// four bytes a line and a few dozen a block. A long line is a block of its
// own; blocks split when they grow past 256 lines or 128 Ki characters and
// merge with a neighbour when small.
//
// Positions count a line break as one character, as PageDocument's do;
// positionCount() is one more than the characters. Only "\n" breaks a
// line: StoreLoader turns CR LF and lone CR into it.
class TextStore : public QObject
{
    Q_OBJECT
public:
    explicit TextStore(QObject *parent = nullptr);
    ~TextStore() override;

    qsizetype lineCount() const { return m_index.total().lines; }
    // Without its break; empty past the last line. Valid until the next
    // change.
    QStringView lineText(qsizetype line) const;
    qsizetype lineLength(qsizetype line) const { return lineText(line).size(); }
    // The position of its first character; length() past the last line.
    qsizetype lineStart(qsizetype line) const;
    // The line that holds position (clamped to the text).
    qsizetype lineOf(qsizetype position) const;
    struct LineColumn {
        qsizetype line = 0;
        qsizetype column = 0;
        friend bool operator==(const LineColumn &, const LineColumn &) = default;
    };
    LineColumn lineColumn(qsizetype position) const;
    // The column is kept within its line, the line within the store.
    qsizetype position(qsizetype line, qsizetype column) const;
    // Every character, each break one.
    qsizetype length() const { return m_index.total().characters - 1; }
    qsizetype positionCount() const { return m_index.total().characters; }
    // Grows with every change of the text.
    quint64 revision() const { return m_revision; }
    // From position from to position to, "\n" breaks; clamped.
    QString text(qsizetype from, qsizetype to) const;
    QString text() const { return text(0, length()); }

    // Puts text in place of removed characters at position (both clamped to
    // the text), one step of the history or part of the open group.
    void replace(qsizetype position, qsizetype removed, QStringView text);
    void insert(qsizetype position, QStringView text) { replace(position, 0, text); }
    void remove(qsizetype position, qsizetype removed) { replace(position, removed, {}); }
    // A whole new text, with no history, clean (StoreLoader loads one in
    // chunks).
    void setText(QStringView text);
    // Takes other's text as this store's own, with no history, clean (one
    // contentsChange of the whole text); other is left empty. The object
    // stays, so whatever holds on to it and its signals keeps working: a
    // page loaded into a store of its own then moves in.
    void adopt(TextStore &&other);

    // Everything changed while a group lives is one step of the history, or
    // joins the step before; groups nest (the outermost decides).
    class EditGroup
    {
    public:
        using Join = StoreHistory::Join;
        explicit EditGroup(TextStore &store, Join join = Join::NewStep);
        ~EditGroup();
        EditGroup(const EditGroup &) = delete;
        EditGroup &operator=(const EditGroup &) = delete;

    private:
        TextStore &m_store;
    };
    // A step of the caller's own (the open group's, else one of its own):
    // undo and redo run when the history takes it back or again. They leave
    // the store's text alone (what they changed would be no step).
    void addUndoStep(std::function<void()> undo, std::function<void()> redo);
    // Whether a step can be taken back or again once no group is open.
    bool isUndoAvailable() const { return m_history.canUndo(); }
    bool isRedoAvailable() const { return m_history.canRedo(); }
    // Take the last step back, or the next one again; false when there is
    // none, and while a group is open. The text comes back character for
    // character, reported through contentsChange.
    bool undo();
    bool redo();
    // Whether undo() or redo() is putting a step back: the changes reported
    // meanwhile come from the history, not from an edit.
    bool isReplaying() const { return m_replaying; }
    // Forgets every step; the state is clean.
    void clearHistory();
    // Whether the text is the one last marked clean, following the history
    // (as QTextDocument's modified state does, negated).
    bool isClean() const { return m_history.isClean(); }
    // Marks the present state clean; false: no state of the history is.
    void setClean(bool clean = true);

    // The bytes the text takes: every block's capacity and line starts.
    qsizetype heldBytes() const;
    qsizetype blockCount() const { return qsizetype(m_blocks.size()); }

signals:
    // Once the change is in: from position, removed characters made way
    // for added ones.
    void contentsChange(qsizetype position, qsizetype removed, qsizetype added);
    // The outermost edit group has closed.
    void editGroupFinished();
    // Once after the text changed: at the close of the outermost group that
    // changed it, after a change outside a group, after an undo or redo
    // that changed it, and after a new or adopted text.
    void changesFinished();
    void cleanChanged(bool clean);
    void undoAvailable(bool available);
    void redoAvailable(bool available);

private:
    friend class StoreLoader;
    struct Block {
        QString text;
        // Where each line starts in text; the first at 0.
        std::vector<qint32> starts;
    };
    struct Located {
        qsizetype block = 0;
        BlockIndex::Sizes before;
    };
    Located atPosition(qsizetype position) const;
    Located atLine(qsizetype line) const;
    // Changes the text with no history and no signal.
    void apply(qsizetype position, qsizetype removed, QStringView text);
    void editInBlock(qsizetype block, qsizetype at, qsizetype removed, QStringView text);
    // Rebuilds blocks first to last from their joined text.
    void rebuildBlocks(qsizetype first, qsizetype last, QString joined);
    // Splits a grown block or merges a small one with a neighbour.
    void keepBlockInShape(qsizetype block);
    void rebuildIndex();
    // The history's state before a change, to tell what changed after it.
    struct State {
        bool clean;
        bool undo;
        bool redo;
    };
    State state() const { return {isClean(), isUndoAvailable(), isRedoAvailable()}; }
    void tell(State before);
    // Says changesFinished when the text's revision moved from before and
    // no group is open.
    void finishChanges(quint64 before);
    void replay(const StoreHistory::Step &step, bool backwards);
    // For the loader: a new text in blocks made elsewhere.
    void adoptBlocks(std::vector<Block> blocks);

    std::vector<Block> m_blocks;
    BlockIndex m_index;
    StoreHistory m_history;
    quint64 m_revision = 0;
    // The history is being replayed: changes are not recorded.
    bool m_replaying = false;
    // The revision when the outermost open group opened.
    quint64 m_groupRevision = 0;
};
