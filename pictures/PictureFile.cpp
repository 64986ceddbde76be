// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureFile.h"

#include "files/FileRead.h"
#include "pictures/PictureHeader.h"

#include <cerrno>

namespace {

using Cause = PictureError::Cause;
using Fault = PictureHeader::Reading::Fault;

constexpr qint64 FirstRead = 256 * 1024;
constexpr qint64 LastRead = 16 * 1024 * 1024;

PictureError failed(Cause cause, const QString &path, const QString &detail = {})
{
    return PictureError{cause, path, detail};
}

PictureError unread(const FileError &error)
{
    if (error.cause == FileError::Cause::System && (error.code == ENOENT || error.code == ENOTDIR))
        return failed(Cause::Missing, error.path);
    return failed(Cause::Unreadable, error.path, error.causeText());
}

} // namespace

FileResult<PictureFile::Size, PictureError> PictureFile::size(const QString &path)
{
    for (const qint64 most : {FirstRead, LastRead}) {
        const FileResult<QByteArray> bytes = FileRead::start(path, most);
        if (!bytes.ok())
            return unread(bytes.error());
        const PictureHeader::Reading found = PictureHeader::read(bytes.value());
        switch (found.fault) {
        case Fault::None: return Size{found.width, found.height};
        case Fault::UnknownFormat: return failed(Cause::UnknownFormat, path);
        case Fault::Damaged: return failed(Cause::Damaged, path);
        case Fault::NoSize: return failed(Cause::NoSize, path);
        case Fault::Truncated: break;
        }
        // The whole file was read: it ends before its size.
        if (bytes.value().size() < most)
            break;
    }
    return failed(Cause::Damaged, path);
}
