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
// taken again by another process); files written before the boot and the
// program were recorded leave those two empty.
struct Process {
    qint64 pid = 0;
    QByteArray host;
    QByteArray started;
    QByteArray boot; // /proc/sys/kernel/random/boot_id
    QByteArray program; // the command name of /proc/PID/stat

    static Process current();
    // False only when the process is known to be gone: on this host, from
    // this boot, no process of that id and program started at that time.
    bool running() const;
    // The same process: boot and program follow from the other three.
    bool operator==(const Process &other) const
    {
        return pid == other.pid && host == other.host && started == other.started;
    }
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

// The owner that the recovery-format file at path names, read without
// following a link and only from a regular file of this user.
std::optional<Process> ownerOf(const QByteArray &path);
// Marks folder (one made in the recovery folder) as this process's own.
void markOwner(const QString &folder);
// The file in such a folder that names its owner.
QString ownerFile(const QString &folder);

// Locks: one per file being edited with unsaved changes.
QString lockFile(const QString &documentPath);
void lock(const QString &documentPath);
void unlock(const QString &documentPath);
// The running process, other than this one, that holds documentPath locked.
std::optional<Process> lockedElsewhere(const QString &documentPath);

} // namespace RecoveryFiles
