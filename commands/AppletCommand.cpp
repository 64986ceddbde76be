// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/AppletCommand.h"

#include "commands/AppletForm.h"
#include "commands/TagMarkup.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"

void AppletCommand::Applet(InsertionRoad &road, TAppletDialog &dialog,
                           const QString &currentFileName)
{
    EditBlock block(road);
    dialog.setAppletDocumentPath(currentFileName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(
        TagMarkup::appletText(dialog.fields(), CaretGeometry::MakeSpaces(k - 1)));
}
