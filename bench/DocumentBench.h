// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cost of the document commands in the main window against a bare
// QPlainTextEdit making the same change: the page template, the title
// command and the opening of the HEAD submenu.
namespace DocumentBench {

void run(int rounds);

} // namespace DocumentBench
