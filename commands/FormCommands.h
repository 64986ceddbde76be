// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

class InsertionRoad;

// The form elements of the Insert menu: FORM and SELECT blocks, INPUT
// fields and TEXTAREA.
namespace FormCommands {

void Formularz(InsertionRoad &road);
void Submit(InsertionRoad &road, const TagMarkup::InputFields &fields);
void Polewyboruopcji(InsertionRoad &road);
void Wielowierszowepoletekstowe(InsertionRoad &road, const TagMarkup::TextareaFields &fields);

} // namespace FormCommands
