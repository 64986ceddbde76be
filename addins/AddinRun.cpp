// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinRun.h"

#include "addins/AddinLines.h"
#include "addins/AddinPlaceholders.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"
#include "pickers/DialogParts.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>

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

// An add-in's "..." stands inside its field and keeps the focus after the
// picker, so that the add-ins' own Tab order (field, "...", next field) holds.
void kolory(TColorDialog &picker, QComboBox &field)
{
    const QPointer<QWidget> back = QApplication::focusWidget();
    DialogParts::pickColour(picker, &field);
    if (back)
        back->setFocus();
}

void Pliki(TFileChooser &chooser, QComboBox &field)
{
    const QPointer<QWidget> back = QApplication::focusWidget();
    DialogParts::pickFile(chooser, &field);
    if (back)
        back->setFocus();
}

} // namespace AddinRun
