// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The options the program answers without opening a window.
namespace CommandLine {

// The text to print for arguments (the program's name left out) when they
// ask for help or the version; empty when the program should start.
QString answer(const QStringList &arguments);

} // namespace CommandLine
