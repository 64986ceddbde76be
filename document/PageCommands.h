// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/PageMarkup.h"

#include <QString>

class InsertionRoad;

// The whole-document templates of the "Dokument HTML" menu: each puts a page
// skeleton built from its dialogs' fields in front of the document's text
// and leaves the caret on the empty line inside the template's head.
namespace PageCommands {

// Pastes text at the very start and puts the caret at the start of the line
// after the first "<HEAD>", the template's own; nothing is removed.
void InsertAtDocumentStart(InsertionRoad &road, const QString &text);

// A plain page with the body options.
void Zwykly(InsertionRoad &road, const PageMarkup::BodyFields &body);
// A frameset page with an empty NOFRAMES part.
void Ramki(InsertionRoad &road, const PageMarkup::FramesetFields &frames);
// A frameset page whose NOFRAMES part holds a body.
void RamkiZwyk(InsertionRoad &road, const PageMarkup::FramesetFields &frames,
               const PageMarkup::BodyFields &body);

} // namespace PageCommands
