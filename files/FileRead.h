// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QFile;

// Reading a whole file that has a size limit.
namespace FileRead {

// Reads from an open file at most most + 1 bytes, so that the caller can
// tell a file past its limit. The buffer is as large as the file, not as the
// limit: a buffer of the limit costs a fresh mapping of that size for every
// small file. A file that grew since its size was read is read on in pieces.
QByteArray upTo(QFile &file, qint64 most);

} // namespace FileRead
