// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CodePage;
class HeadMarks;
class InsertionRoad;

// Polish letters typed in Windows-1250 are written in ISO-8859-2, and the
// first one adds the charset declaration after "<HEAD>"; a UTF-8 page takes
// them as themselves and needs no declaration.
namespace NationalLetters {

extern const QString CharsetLine;

// True for the 18 Windows-1250 codes of Polish letters.
bool isNationalLetter(int key);
// The ISO-8859-2 code for a typed Windows-1250 letter; other codes unchanged.
int ConvertTypedLetter(int key);
// The code the keyboard delivers for a typed character, in Windows-1250;
// -1 when it has none.
int keyboardCode(QStringView typed);
// Whether text holds one of the 18 Polish letters as itself.
bool holdsPolishLetter(QStringView text);
// The editor character for a Polish letter's ISO-8859-2 code: that byte in
// an 8-bit page, the letter itself in a UTF-8 page.
QChar writtenLetter(const CodePage &page, int isoCode);
// Adds the charset line after "<HEAD>" when the document has a head but no
// declaration, unless it is a UTF-8 page, which says what it is already.
// The caret (and a selection) keeps its place in the text.
// One undo step, also within a larger one.
void EnsureCharsetMeta(InsertionRoad &road, const HeadMarks &marks);

} // namespace NationalLetters
