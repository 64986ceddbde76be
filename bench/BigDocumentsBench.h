// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Step times of the main window on big and odd documents (64 MiB of markup,
// one line of 16 MiB, only CRs, only NUL bytes) against a bare
// QPlainTextEdit given the same text and the same key.
namespace BigDocumentsBench {

// Prints one row per document; skips the 64 MiB one unless asked
// (veltrane-bench --only=big, --only=big64).
void run(bool with64MiB);

} // namespace BigDocumentsBench
