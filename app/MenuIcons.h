#pragma once

#include <QIcon>
#include <QString>

// Menu pictures drawn at run time: a letter, and small form controls.
class MenuIcons
{
public:
    static QIcon letter(const QString &letter);
    // Pictures 0 to 8: submit, reset, button, text, password, checkbox,
    // radio, image, hidden.
    static QIcon formControl(int index);
    // The program's own icon, at any size.
    static QIcon program();
};
