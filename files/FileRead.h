// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"
#include "files/FileResult.h"

#include <QByteArray>
#include <QString>

// Reading a whole file that has a size limit.
namespace FileRead {

// The bytes of the regular file at path (FilePath's bytes), at most most + 1
// of them, so that the caller can tell a file that grew past its limit
// after its size was read. A folder, a pipe or a device is refused before
// it is opened: a device never ends and opening a pipe blocks until someone
// writes; so is a file already larger than most. opened, when given, gets
// what the file was when it was opened (no hash), and stays as it was
// (exists false) when the error came before the file was open.
FileResult<QByteArray> regularFile(const QString &path, qint64 most, DiskState *opened = nullptr);

// The first most bytes of the regular file at path (all of a shorter one),
// refused as regularFile refuses a folder, a pipe or a device; for the
// readers of a header, whatever the file's size.
FileResult<QByteArray> start(const QString &path, qint64 most);

// Reads an open file from where it stands, at most most + 1 bytes; error
// gets the errno of a failed read, else 0. A small file's buffer is its
// own size: one of the limit would cost a fresh mapping of that size for
// every small file. A large file's (1 MiB or more) has the limit's size on
// purpose: the allocator maps a block that large afresh and returns it
// whole, while a freed buffer the size of a large page left the peak of a
// 400,000-line page 19 MiB higher. A file that grew is read on.
QByteArray upTo(int fd, qint64 most, int &error);

} // namespace FileRead
