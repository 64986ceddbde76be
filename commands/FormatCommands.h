// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QString>

class InsertionRoad;

// The Format menu's font, heading and paragraph elements: the selection is
// wrapped, or an empty pair goes in with the caret between its tags.
namespace FormatCommands {

// Fields with neither size nor colour write nothing.
void Czcionka(InsertionRoad &road, const TagMarkup::FontFields &fields);
// tagName is "H1" to "H6".
void heading(InsertionRoad &road, const QString &tagName);
void Akapit(InsertionRoad &road, const TagMarkup::ParagraphFields &fields);

} // namespace FormatCommands
