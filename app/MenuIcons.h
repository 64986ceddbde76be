// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Menu pictures drawn at run time: a letter, and small form controls.
namespace MenuIcons {

// A letter in the menu's text colour, or its highlighted text colour on
// the highlighted row.
QIcon letter(const QString &letter);
QColor letterColor(QIcon::Mode mode);
// Pictures 0 to 8: submit, reset, button, text, password, checkbox,
// radio, image, hidden.
QIcon formControl(int index);
// The program's own icon, at any size.
QIcon program();

} // namespace MenuIcons
