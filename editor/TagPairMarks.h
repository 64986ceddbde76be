// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/TagPairs.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

class QPalette;
class THTMLCodeEdit;

// Marks the tag under the caret and its partner with a quiet background (a
// tag whose required partner is missing with a warning one) among the
// editor's extra selections, others' left as they are. The search runs once
// for a burst of caret moves and changes, a moment after its first one, and
// reads no farther than its bound.
class TagPairMarks : public QObject
{
    Q_OBJECT
public:
    explicit TagPairMarks(THTMLCodeEdit &editor);

    // The caret's tag and its partner in editor now.
    static TagPairs::Result search(THTMLCodeEdit &editor);
    // Moves the caret to the '<' of its tag's partner; false when its tag
    // has none (or the caret is in none).
    static bool goToPartner(THTMLCodeEdit &editor);

    // The backgrounds in palette: of a pair, and of a tag left unmatched.
    static QColor pairColour(const QPalette &palette);
    static QColor warningColour(const QPalette &palette);

    // What the marks show now.
    const TagPairs::Result &shown() const { return m_shown; }
    // Runs the search now instead of a moment later.
    void updateNow();
    // A caret move or a change waits for its search.
    bool isPending() const { return m_timer.isActive(); }

signals:
    // Names the partner's line when it lies outside the view; empty when it
    // is on screen or there is none.
    void partnerShown(const QString &text);

private:
    void schedule();
    void mark(const TagPairs::Result &result);
    bool partnerOffScreen(const TagPairs::Result &result) const;

    THTMLCodeEdit &m_editor;
    QTimer m_timer;
    TagPairs::Result m_shown;
    QString m_note;
};
