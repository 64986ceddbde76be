// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialog.h"

#include <QString>

class InsertionRoad;
class QComboBox;
class QFileDialog;
class TColorDialog;
class TFileChooser;

// Running an add-in from its menu item, and the handlers of its dialog's
// "..." buttons.
namespace AddinRun {

// The caret prepared like a block command's, then the template indented to
// the block column, filled from the dialog's fields (none for an add-in
// without a dialog) and inserted at the caret. One undo step.
void PluginClicked(InsertionRoad &road, const QString &templateText,
                   const AddinFields &fields = {});

// The "..." button of a colour field: the picker's colour text after OK,
// and the focus back in the field (as in every dialog).
void kolory(TColorDialog &picker, QComboBox &field);
// The "..." button of a file field: the chosen file's full path, and the
// focus back in the field.
void Pliki(TFileChooser &chooser, QComboBox &field);

} // namespace AddinRun
