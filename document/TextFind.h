#pragma once

#include <QLatin1String>
#include <QTextCursor>

class QTextDocument;

// Finds tags in the document as the commands compare them: ASCII letters
// without regard to case, every other character as it stands. The search
// walks the document's own blocks; the text is never copied whole.
namespace TextFind {

// The first occurrence of needle at or after the Qt position from, selected;
// a null cursor when there is none.
QTextCursor find(const QTextDocument &document, QLatin1String needle, int from = 0);

} // namespace TextFind
