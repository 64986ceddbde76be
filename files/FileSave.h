// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"
#include "files/FileResult.h"
#include "files/SaveMethod.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

#include <functional>

// Takes the bytes of a save piece by piece; a refused piece ends the save.
class ByteSink
{
public:
    virtual ~ByteSink() = default;
    virtual bool write(const char *data, qsizetype size) = 0;
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
};

// Saving a file so that a failure leaves the old one byte for byte and
// the saved one stays what it was: its links, owner, group, mode and
// attributes, a symbolic link as a link to it.
namespace FileSave {

// Hands the file's bytes to the sink; false when the sink refused one.
using Producer = std::function<bool(ByteSink &sink)>;

struct Saved {
    DiskState state; // with the hash of the bytes written
    SaveMethod method = SaveMethod::Replace;
};

// A file's size and the hash of its bytes: enough to tell one whole
// version from another.
struct Sum {
    qint64 size = -1;
    quint64 hash = 0;
    bool operator==(const Sum &other) const = default;
};

// Where an in-place save notes what it does, so that one cut short can be
// undone at the next start; given from above (the recovery folder's notes).
struct Journal {
    QByteArray folder; // where the copy of the old bytes goes, when it can
    // Before the file changes: target is about to be rewritten and copy
    // holds its old bytes, synced; an error stops the save.
    std::function<FileResult<bool>(const QByteArray &target, const QByteArray &copy, const Sum &old)> begin;
    // The new bytes are all written, not yet synced.
    std::function<void(const Sum &written)> written;
    // The new bytes are synced, or the old ones put back: the note goes.
    std::function<void()> end;
};

// Writes to path (a symbolic link is followed to the file it names). A
// replacing save syncs the new file before its rename and the folder after
// it. An in-place save first copies the old bytes into the journal's
// folder, or beside the file, and tells the journal (when given) before the
// file changes.
FileResult<Saved> save(const QString &path, const Producer &produce, const Journal *journal = nullptr);

// Writes the bytes of copy over the file at path in place, whole, and syncs
// it; the copy stays.
FileResult<bool> writeBack(const QString &path, const QByteArray &copy);

// The size and hash of the file at path; size -1 when it cannot be read.
Sum sumOf(const QByteArray &path);

// Files that a save of target cut short may have left: ".NAME.XXXXXX" and
// ".NAME.kopia.XXXXXX" beside it and, in folder, copies ".NAME.kopia.XXXXXX",
// the six letters as mkostemp makes them; only regular files of this user.
QList<QByteArray> leftFiles(const QByteArray &target, const QByteArray &folder);

// The program's own private files (recovery texts, locks): written to path
// itself (a new file renamed over the old) and given mode, whatever the
// umask and the old file's mode; user pages go through save.
FileResult<Saved> saveWithMode(const QString &path, const Producer &produce, mode_t mode);

// The file a path names once its symbolic links are followed, also when
// that file does not exist yet.
QByteArray followLinks(const QByteArray &path);

} // namespace FileSave
