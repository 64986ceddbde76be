// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HeadMarks;
class InsertionRoad;

// The "Po&lskie znaki" and "&Znaki specjalne" menus: a Polish letter by its
// ISO-8859-2 byte, and the seven character entities by item caption.
namespace SpecialChars {

// Adds the charset declaration when needed, then inserts the character of
// byte tag; a selection still there is replaced.
void PolZnak(InsertionRoad &road, const HeadMarks &marks, int tag);
// Inserts the entity of the item with this caption; another caption
// inserts nothing.
void SpecZnak(InsertionRoad &road, const QString &caption);
// The entity of a caption ("(C)" gives "&copy;"), empty when there is none.
QString entityOf(const QString &caption);

} // namespace SpecialChars
