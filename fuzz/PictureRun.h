// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// A picture's header and an IMG tag's edits over any bytes, shared by the
// fuzz target and the test that replays its corpus. The bytes are read as
// a header, then, as Latin-1 text, as a page whose caret byte 0 places
// (modulo the places).
namespace PictureRun {

// An empty string when the reader's size keeps its bounds and the tag's
// edits lie in order within the tag and write the size, else what failed.
QString fault(QByteArrayView bytes);

} // namespace PictureRun
