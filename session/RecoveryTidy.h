// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Start-up clean-up of what killed runs left in the recovery folder: locks,
// half-written temporaries of its files, and replace-in-files undo folders,
// each only when its writer is provably gone. Links are never followed and
// only the user's own regular files and folders are touched.
namespace RecoveryTidy {

// A temporary older than this, and open in no process, has no writer left.
constexpr qint64 TemporaryAge = 60 * 60;

void tidy();

} // namespace RecoveryTidy
