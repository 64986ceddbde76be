// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The main window's caption, which names its document: "name.htm – HTML
// Editor", a "*" after the name while the document is modified, "Nowy
// dokument" for one without a file. "HTML Editor" is the program's own
// caption and stays in it.
namespace WindowCaption {

extern const QString ProgramCaption;

QString caption(const QString &fileName, bool modified);

} // namespace WindowCaption
