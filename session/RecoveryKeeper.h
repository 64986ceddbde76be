// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page/PageDocument.h"
#include "session/RecoveryFiles.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <functional>

class THTMLCodeEdit;

// Keeps the recovery file of the window's document: a few seconds after the
// typing stops (and at the latest a while after the first unsaved change)
// the text is copied on the user-interface thread, a large page line by line
// in slices of a few milliseconds between which keys are taken, and encoded
// and written on a worker thread; also the lock of a titled document with
// unsaved changes.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    RecoveryKeeper(THTMLCodeEdit &editor, QObject *parent);
    ~RecoveryKeeper() override;

    // Pause after the last change, and the longest wait after the first.
    void setDelays(int quietMs, int longestMs);

    // The document changed; path is its file (empty when untitled).
    void changed(const QString &path);
    // The document's file was saved, or its changes thrown away: the
    // recovery file and the lock go.
    void discard();
    // The document's file name changed while its changes are unsaved.
    void renamed(const QString &oldPath, const QString &newPath);
    // Writes the recovery file now (on the worker) if changes are pending.
    void writeNow();
    // Waits for a write in progress.
    void finish();

    // A hook for tests: called with the hash of the bytes of each snapshot
    // on the worker thread before they are written, and again (written true)
    // on the user-interface thread once they are on disk.
    std::function<void(quint64 hash, bool written)> observer;

    // True while a large page's copy is being taken.
    bool copying() const { return m_copying; }

private:
    void autosave();
    void copySlice();
    // parts: the page's lines, or pieces of it that hold their line breaks
    // (joined).
    void startWrite(QStringList parts, bool joined);
    void contentsChanged(int position, int removed, int added);
    void written(quint64 hash);

    THTMLCodeEdit &m_editor;
    QString m_path;
    bool m_pending = false;
    bool m_locked = false;
    bool m_busy = false;
    QTimer m_quiet;
    QTimer m_longest;
    QThreadPool m_worker;
    // A large page's copy in progress: the lines so far and the next one.
    bool m_copying = false;
    PageDocument::Line m_nextLine;
    int m_revision = 0;
    // Copies given up because the text changed under them; after a few the
    // next one is taken at once.
    int m_givenUp = 0;
    QStringList m_lines;
};
