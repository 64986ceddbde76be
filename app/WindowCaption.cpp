// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowCaption.h"

#include <QFileInfo>

// Builds the window title from the path's last part alone: "/tmp/a.htm", modified, gives "a.htm* –
// HTML Editor".
const QString WindowCaption::ProgramCaption = QStringLiteral("HTML Editor");

QString WindowCaption::caption(const QString &fileName, bool modified)
{
    QString name = fileName.isEmpty() ? QStringLiteral("Nowy dokument") : QFileInfo(fileName).fileName();
    if (modified)
        name += u'*';
    return name + QStringLiteral(" – ") + ProgramCaption;
}
