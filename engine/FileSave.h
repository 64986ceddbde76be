// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DiskState.h"
#include "engine/FileResult.h"
#include "engine/SaveMethod.h"

#include <QByteArray>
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

// Writes to path (a symbolic link is followed to the file it names). An
// in-place save first copies the old bytes beside the file, or into
// spareFolder when its folder takes no new file.
FileResult<Saved> save(const QString &path, const Producer &produce, const QString &spareFolder = {});

// The program's own private files (recovery texts, locks): written to path
// itself (a new file renamed over the old) and given mode, whatever the
// umask and the old file's mode; user pages go through save.
FileResult<Saved> saveWithMode(const QString &path, const Producer &produce, mode_t mode);

// The file a path names once its symbolic links are followed, also when
// that file does not exist yet.
QByteArray followLinks(const QByteArray &path);

} // namespace FileSave
