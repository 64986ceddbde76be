// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

// What the program sets on the application before its first window: its
// name, the toolkit's own texts in Polish, its style and its painting threads.
namespace ProgramSetup {

// qtTranslator must live as long as the application.
void prepare(QTranslator &qtTranslator);

} // namespace ProgramSetup
