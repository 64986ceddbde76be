#include "commands/AppletCommand.h"

#include "commands/AppletForm.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/InsertionRoad.h"

void AppletCommand::Applet(InsertionRoad &road, TAppletDialog &dialog,
                           const QString &currentFileName)
{
    EditBlock block(road);
    dialog.setAppletDocumentPath(currentFileName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.insertEndingOnLineAbove(appletText(dialog, CaretGeometry::MakeSpaces(k - 1)));
}

QString AppletCommand::appletText(const TAppletDialog &dialog, const QString &ind)
{
    QString text = QStringLiteral("<APPLET Code=\"") + dialog.appletClass() + QLatin1Char('"')
                   + InsertionRoad::CrLf + ind + QStringLiteral("        Width=") + dialog.appletWidth()
                   + InsertionRoad::CrLf + ind + QStringLiteral("        Height=") + dialog.appletHeight();
    // The code base line keeps its single leading space, unindented.
    if (!dialog.codeBase().isEmpty())
        text += InsertionRoad::CrLf + QStringLiteral(" CodeBase=\"") + dialog.codeBase() + QLatin1Char('"');
    return text + QLatin1Char('>') + InsertionRoad::CrLf + ind + QStringLiteral("</APPLET>");
}
