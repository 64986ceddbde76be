#pragma once

// A 9 MB UTF-8 page: open and save, and typing into it, against a bare
// QPlainTextEdit that reads and writes the same file as UTF-8.
namespace Utf8PageBench {

void run(int rounds);

} // namespace Utf8PageBench
