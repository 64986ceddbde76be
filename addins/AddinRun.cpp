// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinRun.h"

#include "addins/AddinLines.h"
#include "addins/AddinPlaceholders.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include <QComboBox>

namespace AddinRun {

void PluginClicked(InsertionRoad &road, const QString &templateText, const AddinFields &fields)
{
    EditBlock block(road);
    const int column = CaretGeometry::PrepareBlockLine(road, false);
    if (templateText.isEmpty())
        return;
    // The template's bytes become the document's bytes, one for one; a UTF-8
    // page takes the characters they show in Windows-1250.
    const QString bytesAsShown = road.codePage().decodeProgramText(AddinCodePage.encode(templateText));
    QString text = AddinPlaceholders::indent(bytesAsShown, column);
    // Without fields every placeholder stays as written.
    text = AddinPlaceholders::fill(std::move(text), [&fields](QChar kind, QChar id) {
        return fields.text(kind, id);
    });
    road.InsertAtCaret(text);
}

void kolory(TColorDialog &picker, QComboBox &field)
{
    if (picker.exec() == QDialog::Accepted)
        field.setEditText(picker.colorText());
}

void Pliki(TFileChooser &chooser, QComboBox &field)
{
    const QString path = chooser.chooseFile();
    if (!path.isEmpty())
        field.setEditText(path);
}

} // namespace AddinRun
