// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;

// Inline tags of the Format menu: a pair around the selection, or an empty
// pair with the caret between; single tags go in before the selection.
namespace InlineTags {

void wrap(InsertionRoad &road, const QString &open, const QString &close);
void singleTag(InsertionRoad &road, const QString &tag);

// The two halves of a wrap, shared with the block elements. An empty pair
// goes in at the caret, which ends before its closing tag.
void emptyPair(InsertionRoad &road, const QString &open, const QString &close);
// The closing tag goes in after the length characters that start at offset
// start, and those characters are selected again.
void closeAndReselect(InsertionRoad &road, const QString &close, int start, int length);

} // namespace InlineTags
