#pragma once

#include <QStringView>

class QTextDocument;

// Forward search over a document's lines through the block map, ASCII
// letters folded as it goes unless the case must match: it costs the
// distance it scans, never a copy of the whole text.
namespace TextScan {

// Whether c belongs to a word: a letter, a digit or "_".
bool isWordChar(QChar c);

// Index in line of the first match at or after from, or -1. Without
// matchCase only ASCII letters are folded; a whole word is bounded by a
// character that is not a word character or by either end of the line.
qsizetype indexIn(QStringView line, QStringView needle, qsizetype from, bool matchCase, bool wholeWord);

// Qt position of the first match at or after position from, or -1; a match
// lies within one line (the needle holds no line break).
int find(const QTextDocument &doc, QStringView needle, int from, bool matchCase, bool wholeWord = false);

} // namespace TextScan
