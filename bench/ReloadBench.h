// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading an open page again after another program's change, as one undo
// step, against the load that clears the history.
namespace ReloadBench {

void run(int rounds);

} // namespace ReloadBench
