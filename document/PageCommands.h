// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InsertionRoad;
class TBodyOptions;
class TFramesOptions;

// The whole-document templates of the "Dokument HTML" menu: each asks its
// dialogs, then puts a page skeleton in front of the document's text and
// leaves the caret on the empty line inside the template's head.
namespace PageCommands {

// Pastes text at the very start and puts the caret at the start of the line
// after the first "<HEAD>", the template's own; nothing is removed.
void InsertAtDocumentStart(InsertionRoad &road, const QString &text);

// A plain page with the body options.
void Zwykly(InsertionRoad &road, TBodyOptions &body);
// A frameset page with an empty NOFRAMES part.
void Ramki(InsertionRoad &road, TFramesOptions &frames);
// A frameset page whose NOFRAMES part holds a body; cancelling either
// dialog inserts nothing.
void RamkiZwyk(InsertionRoad &road, TFramesOptions &frames, TBodyOptions &body);

} // namespace PageCommands
