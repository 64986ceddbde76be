// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Finds the line-break characters of a text, eight characters at a time
// where the processor allows (text/Simd.h).
namespace LineScan {

// The index of the first LF at or after from, or text.size().
qsizetype nextFeed(QStringView text, qsizetype from);
// The index of the first CR or LF at or after from, or text.size().
qsizetype nextBreak(QStringView text, qsizetype from);

} // namespace LineScan
