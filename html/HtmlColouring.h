// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/HtmlLexer.h"
#include "html/LineDecoration.h"

#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTimer>

#include <array>
#include <utility>

class QPalette;
class QPlainTextEdit;
class QTextDocument;

// Colours the HTML in an editor without ever reading the whole document at
// once: each line's end state is kept in its block, the lines on screen are
// coloured before they are painted, and the states of the rest are read in
// idle time, a few milliseconds at a time.
class HtmlColouring : public QObject
{
    Q_OBJECT
public:
    // Longest stretch of work in one idle step.
    static constexpr int StepMilliseconds = 3;

    explicit HtmlColouring(QPlainTextEdit &editor);

    // The colour of each kind of markup in palette: quiet hues whose
    // lightness follows the palette, so they read on light and dark ones.
    static std::array<QTextCharFormat, HtmlLexer::KindCount> formatsFor(const QPalette &palette);
    const QTextCharFormat &format(HtmlLexer::Kind kind) const { return m_formats[kind]; }

    // Lines from the top whose states are known.
    int knownLines() const { return m_known; }
    // The lexer's state at the start of block when it is known, else -1.
    int knownStartState(const QTextBlock &block) const;
    // True once every line's state is known.
    bool isIdle() const { return !m_idle.isActive(); }
    // The state line block starts in (HtmlLexer::scanLine), as far as the
    // lines above it are read: plain text where they are not yet.
    int lineStartState(const QTextBlock &block) const
    {
        bool known = false;
        return startStateOf(block, &known);
    }

    // Marks laid over each coloured line with its colours; null for none.
    void setDecoration(LineDecoration *decoration);
    // Every line is coloured again when it is shown next (the marks
    // changed).
    void refresh();
    // Colours line block again now when it is on screen.
    void refreshLine(const QTextBlock &block);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Colours the lines on screen, before they are painted.
    void colourShownLines();
    void contentsChanged(int from, int removed, int added);
    void idleStep();
    void startIdle();
    // Reads states until line lastLine is known or the time is up; false
    // when the time ran out first.
    bool readStatesUpTo(int lastLine, qint64 budgetNs);
    // Reads the state of the first line not known yet.
    void readNextState(bool colourIt);
    // The first line on screen and the number of the last.
    std::pair<QTextBlock, int> shownLines() const;
    // Releases the colours of lines that left the window around lines top
    // to last.
    void keepOnly(int top, int last);
    int startStateOf(const QTextBlock &block, bool *known) const;
    // Colours block for its start state unless it already is; returns the
    // state after it.
    int colour(QTextBlock block, int line, int startState, bool known);
    void paletteChanged();

    QPlainTextEdit &m_editor;
    LineDecoration *m_decoration = nullptr;
    QTextDocument *m_doc;
    const QObject *m_viewport;
    const QObject *m_editorObject;
    QTimer m_idle;
    std::array<QTextCharFormat, HtmlLexer::KindCount> m_formats;
    std::vector<HtmlLexer::Span> m_spans;

    // Lines [0, m_known) have known end states. After an edit, a line past
    // m_changedEnd that ends in its old state makes every state up to
    // m_trustedEnd known again.
    int m_known = 0;
    int m_changedEnd = -1;
    int m_trustedEnd = 0;
    QTextBlock m_next; // the block of line m_known, when valid
    int m_laidOutAnyway = -1; // lines up to this one need no dirty mark
    int m_windowTop = 0; // lines that may hold colours
    int m_windowLast = -1;
    int m_blockCount = 1;
    unsigned m_generation = 1;
    unsigned m_changes = 0; // edits and palette changes so far

    // What the last colouring of the screen saw.
    struct Shown {
        int top = -1;
        int last = -1;
        int known = 0;
        unsigned changes = 0;
        unsigned generation = 0;
        bool operator==(const Shown &) const = default;
    };
    Shown m_shown;
    bool m_colouringShown = false;
};
