// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchSupport.h"

// A 9 MB UTF-8 page: open and save, and typing into it, against a bare
// QPlainTextEdit that reads and writes the same file as UTF-8; and keys
// typed while its recovery file is written.
namespace Utf8PageBench {

void run(int rounds);
// The slowest key around an autosave against one frame.
void autosave(BenchSupport::Table &table, int rounds);

} // namespace Utf8PageBench
