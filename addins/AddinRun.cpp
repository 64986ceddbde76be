// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinRun.h"

#include "addins/AddinLines.h"
#include "addins/AddinPlaceholders.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/InsertionRoad.h"
#include "pickers/DialogParts.h"

#include <QComboBox>

namespace AddinRun {

void PluginClicked(InsertionRoad &road, TAddinDialog *dialog, const QString &templateText)
{
    // The dialog comes first: a cancelled add-in leaves the text untouched.
    if (dialog) {
        dialog->resetControls();
        if (dialog->exec() != QDialog::Accepted)
            return;
    }
    EditBlock block(road);
    const int column = CaretGeometry::PrepareBlockLine(road, false);
    if (templateText.isEmpty())
        return;
    // The template's bytes become the document's bytes, one for one; a UTF-8
    // page takes the characters they show in Windows-1250.
    const QString bytesAsShown = road.codePage().decodeProgramText(AddinCodePage.encode(templateText));
    QString text = AddinPlaceholders::indent(bytesAsShown, column);
    if (dialog) {
        text = AddinPlaceholders::fill(std::move(text), [dialog](QChar kind, QChar id) {
            return dialog->fieldText(kind, id);
        });
    }
    road.InsertAtCaret(text);
}

void PluginClicked(InsertionRoad &road, AddinDialogTable &dialogs, const QStringList &templates,
                   int n)
{
    if (n < 1 || n >= AddinDialogTable::Slots)
        return;
    PluginClicked(road, dialogs.dialog(n), templates.value(n - 1));
}

void kolory(TColorDialog &picker, QComboBox &field)
{
    DialogParts::pickColour(picker, &field);
}

void Pliki(TFileChooser &chooser, QComboBox &field)
{
    DialogParts::pickFile(chooser, &field);
}

} // namespace AddinRun
