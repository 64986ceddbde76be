// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shots/ToolShots.h"

// The main window with the page's outline beside a marked tag pair, and
// with the completion list open at the caret, on a small sample page.
namespace WindowShots {

bool shootAll(const ToolShots::Save &save);

} // namespace WindowShots
