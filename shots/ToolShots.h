// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The dialogs of the folder search and replace and of the link check, each
// filled from a small site of pages written into a temporary folder.
namespace ToolShots {

// save draws one widget under its picture's name; false when one failed.
using Save = std::function<bool(QWidget *widget, const QString &name)>;
bool shootAll(QWidget &parent, const Save &save);

} // namespace ToolShots
