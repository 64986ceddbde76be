#pragma once

#include <QString>

class InsertionRoad;
class TAppletDialog;

// The Insert menu's APPLET element; the caret ends after its opening tag,
// where the applet's parameters go.
class AppletCommand
{
public:
    static void Applet(InsertionRoad &road, TAppletDialog &dialog, const QString &currentFileName);
    static QString AppletText(const TAppletDialog &dialog, const QString &ind);
};
