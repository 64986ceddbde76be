#pragma once

#include <QIcon>
#include <QString>

// Menu pictures drawn at run time: a letter, and small form controls.
namespace MenuIcons {

QIcon letter(const QString &letter);
// Pictures 0 to 8: submit, reset, button, text, password, checkbox,
// radio, image, hidden.
QIcon formControl(int index);
// The program's own icon, at any size.
QIcon program();

} // namespace MenuIcons
