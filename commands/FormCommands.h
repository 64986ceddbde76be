// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class TFormInputDialog;
class TTextareaDialog;

// The form elements of the Insert menu: FORM and SELECT blocks, INPUT
// fields and TEXTAREA.
namespace FormCommands {

void Formularz(InsertionRoad &road);
void Submit(InsertionRoad &road, TFormInputDialog &dialog, const QString &itemCaption);
void Polewyboruopcji(InsertionRoad &road);
void Wielowierszowepoletekstowe(InsertionRoad &road, TTextareaDialog &dialog);

} // namespace FormCommands
