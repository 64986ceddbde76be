// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QString>

class ViewText;

// The text between two positions (in either order) with "\n" between its
// lines: what a copy takes; the owner chooses the clipboard and the breaks.
QString selectedText(const ViewText &text, ViewPosition from, ViewPosition to);
