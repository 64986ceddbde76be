#pragma once

#include <QString>

class HeadMarks;
class InsertionRoad;

// Polish letters typed in Windows-1250 are written in ISO-8859-2, and the
// first one adds the charset declaration after "<HEAD>".
class NationalLetters
{
public:
    static const QString CharsetLine;

    // True for the 18 Windows-1250 codes of Polish letters.
    static bool IsNationalLetter(int key);
    // The ISO-8859-2 code for a typed Windows-1250 letter; other codes unchanged.
    static int ConvertTypedLetter(int key);
    // The code the keyboard delivers for a typed character, in Windows-1250;
    // -1 when it has none.
    static int KeyboardCode(QStringView typed);
    // Adds the charset line after "<HEAD>" when the document has a head but no
    // declaration. The caret (and a selection) keeps its place in the text.
    // One undo step, also within a larger one.
    static void EnsureCharsetMeta(InsertionRoad &road, const HeadMarks &marks);
};
