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
    // Text as typing it puts it into the document: Polish letters converted,
    // characters without a byte written as references.
    static QString TypedText(QStringView typed);
    // Adds the charset line after "<HEAD>" when the document has a head but no
    // declaration. The caret (and a selection) keeps its place in the text.
    static void EnsureCharsetMeta(InsertionRoad &road, const HeadMarks &marks);
};
