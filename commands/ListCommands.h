// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

class InsertionRoad;

// The Special format menu: preformatted text and the three kinds of list,
// each block indented like the place where it is written.
namespace ListCommands {

void Tekstsformatowany(InsertionRoad &road);
void Numerowanie(InsertionRoad &road);
void Wypunktowanie(InsertionRoad &road);
void Listaopisowa(InsertionRoad &road, const TagMarkup::DefinitionListFields &fields);

} // namespace ListCommands
