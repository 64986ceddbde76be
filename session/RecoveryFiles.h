// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"
#include "files/FileResult.h"
#include "text/LineEnds.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The recovery folder's files: the unsaved text of each running window,
// written there now and then so that a crash loses little, and the locks
// that tell another window that a file is being edited.
namespace RecoveryFiles {

// A running process: its id, its host, and when it started (an id can be
// taken again by another process).
struct Process {
    qint64 pid = 0;
    QByteArray host;
    QByteArray started;

    static Process current();
    // False only when the process is known to be gone: on this host, no
    // process of that id started at that time.
    bool running() const;
    bool operator==(const Process &other) const = default;
};

struct Entry {
    Process owner;
    QString originalPath; // empty for an untitled document
    CodePage codePage;
    LineBreak lineBreak = LineBreak::CrLf; // CR LF for an entry that names none
    QByteArray bytes; // the document's bytes as a save would write them
    QString file; // where the entry was read from
};

// $XDG_STATE_HOME/veltrane/recovery (~/.local/state when unset), made on
// demand with access for the user alone.
QString folder();
bool makeFolder();
// The file of this process's document.
QString ownFile();

QByteArray encode(const Entry &entry);
std::optional<Entry> decode(const QByteArray &data);
// Writes atomically; the old entry stays whole when that fails.
FileResult<bool> write(const QString &file, const Entry &entry);
// Entries of processes that are gone, oldest first.
QList<Entry> leftovers();
// Whether leftovers() holds any; reads only the files' headers.
bool anyLeftover();
// Makes a leftover this process's own entry (ownFile(), which must not
// exist), so that no window offers it again and it stays until saved.
void adopt(const Entry &entry);

// Locks: one per file being edited with unsaved changes.
QString lockFile(const QString &documentPath);
void lock(const QString &documentPath);
void unlock(const QString &documentPath);
// The running process, other than this one, that holds documentPath locked.
std::optional<Process> lockedElsewhere(const QString &documentPath);

} // namespace RecoveryFiles
