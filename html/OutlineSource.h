// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The lines a page outline reads, one at a time and mostly in order; html/
// sits below the page, so the page (or a test's list) is reached through it.
class OutlineSource
{
public:
    virtual ~OutlineSource() = default;
    virtual int lineCount() const = 0;
    // The text of line index (0-based), without its break.
    virtual QString lineText(int index) const = 0;
};
