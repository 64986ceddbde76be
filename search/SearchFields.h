// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the find and replace dialogs hand over: the texts as the user typed
// them and the search's options.
struct SearchFields {
    QString findText;
    QString replaceText;
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    bool backward = false;
    bool inSelection = false;
};
