// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/CompletionContext.h"

#include <QListWidget>
#include <QTimer>

class QKeyEvent;
class THTMLCodeEdit;

// The completion list at the editor's caret: it opens by itself after the
// characters CompletionContext names, or on request, and never takes the
// keyboard focus: the editor offers it each key first, and every key it
// does not take goes on to the editor as if no list were open.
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
    // Off, the list never opens and the editor types as if it did not
    // exist (the benchmark's measure of what it costs a key).
    void setOn(bool on)
    {
        m_on = on;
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
    bool open(const Reading &reading);
    void place();
    void move(int rows);
    CompletionContext::TagCase pageCase() const;
    QString innermostOpen() const;

    THTMLCodeEdit &m_editor;
    QTimer m_check;
    QChar m_typed;
    Reading m_shown;
    QList<CompletionContext::Candidate> m_entries;
    CompletionContext::TagCase m_tagCase = CompletionContext::TagCase::Upper;
    QString m_innermost;
    // The user moved in the list: Enter accepts.
    bool m_moved = false;
    bool m_on = true;
};
