// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/CompletionContext.h"

#include <QListWidget>
#include <QTimer>

class QKeyEvent;
class THTMLCodeEdit;

// The completion list at the editor's caret: it opens by itself when the
// user pauses after the characters CompletionContext names, or on request,
// and never takes the keyboard focus: the editor offers it each key first,
// and every key it does not take goes on to the editor as if no list were
// open.
class CompletionPopup : public QListWidget
{
    Q_OBJECT
public:
    explicit CompletionPopup(THTMLCodeEdit &editor);

    // Before the editor handles a key: true when the list took it (moving
    // in the list, Tab, Enter after a move, Esc).
    bool offerKey(const QKeyEvent &e);
    // After the editor wrote typed text: the list follows it, or may open.
    void afterTyped(const QString &typed);
    // Opens the list at the caret whatever was typed last (the menu's
    // "Uzupełnij"); false when the caret stands where nothing completes.
    bool request();
    // Writes the current entry over the typed prefix as one undo step.
    void acceptCurrent();
    void close();
    bool isOpen() const { return isVisible(); }
    // A character that may open the list was typed and the pause that
    // opens it has not yet passed.
    bool isPending() const { return m_pending.isActive(); }
    // How many times the list has appeared (tests: fast typing shows none).
    int timesShown() const { return m_timesShown; }
    // Off, the list never opens and the editor types as if it did not
    // exist (the benchmark's measure of what it costs a key).
    void setOn(bool on)
    {
        m_on = on;
        m_pending.stop();
        close();
    }
    // What the open list offers at the caret.
    const QList<CompletionContext::Candidate> &entries() const { return m_entries; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Reading {
        CompletionContext::Context context;
        // The store position where the typed prefix starts.
        int anchor = 0;
    };
    Reading read() const;
    bool sameList(const Reading &reading) const;
    bool mayOpenAfter(QChar typed) const;
    void check();
    void startPending(QChar opener);
    bool keepsPending(QChar typed) const;
    bool showPending();
    bool open(const Reading &reading);
    void place();
    void move(int rows);
    CompletionContext::TagCase pageCase() const;
    QString innermostOpen() const;

    THTMLCodeEdit &m_editor;
    // The open list follows the caret once a change is done.
    QTimer m_check;
    QChar m_typed;
    // The pause after an opening character: only then does the list show,
    // so a fast typist's tags cost no showing and hiding.
    QTimer m_pending;
    QChar m_opener;
    // The caret just after the opening character, and where the name typed
    // after it has taken the caret since.
    int m_openerAt = 0;
    int m_pendingCaret = 0;
    int m_timesShown = 0;
    Reading m_shown;
    QList<CompletionContext::Candidate> m_entries;
    CompletionContext::TagCase m_tagCase = CompletionContext::TagCase::Upper;
    QString m_innermost;
    // The user moved in the list: Enter accepts.
    bool m_moved = false;
    bool m_on = true;
};
