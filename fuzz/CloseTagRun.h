// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// "Zamknij znacznik" and the element scanner under it run on any bytes with
// any caret, shared by the fuzz target and the test that replays its corpus.
// An input is a header and a page: byte 0 chooses the character set (its
// low two bits: ISO-8859-2, Windows-1250, UTF-8, or as a file opens), bytes
// 1 and 2 put the caret that many places back from the end (little-endian,
// modulo the places), byte 3 selects that many characters after it, byte 4
// is where, in the text before the caret, the scanner reads a piece alone.
namespace CloseTagRun {

constexpr qsizetype HeaderSize = 5;

// An empty string when the command and the scanner agree and keep their
// promises, else what went wrong. A call that runs past budget ends the
// process (see RunawayGuard). Needs a QApplication.
QString fault(const QByteArray &input, std::chrono::milliseconds budget);

} // namespace CloseTagRun
