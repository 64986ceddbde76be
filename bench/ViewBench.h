// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text view of our own against a bare QPlainTextEdit showing the same
// text: a screen of 400,000 lines, a key on a short and on a
// 1,000,000-character line, the scroll to the end of a 16 MiB line and the
// memory that line takes.
namespace ViewBench {

void run(int rounds);

} // namespace ViewBench
