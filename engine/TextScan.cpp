#include "engine/TextScan.h"

#include "engine/AsciiCase.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

bool sameFolded(const char16_t *text, const char16_t *needle, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (AsciiCase::lower(text[i]) != AsciiCase::lower(needle[i]))
            return false;
    }
    return true;
}

// The first match of needle with ASCII letters folded, or -1.
qsizetype indexFolded(QStringView line, QStringView needle, qsizetype from)
{
    const char16_t *d = line.utf16();
    const char16_t *n = needle.utf16();
    const char16_t first = AsciiCase::lower(n[0]);
    const qsizetype last = line.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        if (AsciiCase::lower(d[i]) == first && sameFolded(d + i + 1, n + 1, needle.size() - 1))
            return i;
    }
    return -1;
}

// Looks only at the characters next to the match, and the ends of the line count as bounds. "cat"
// is bounded in "cat-flap" but not in "cats" or "cat_1".
bool bounded(QStringView line, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    return (at == 0 || !TextScan::isWordChar(line[at - 1]))
           && (end >= line.size() || !TextScan::isWordChar(line[end]));
}

} // namespace

namespace TextScan {

bool isWordChar(QChar c)
{
    return c == u'_' || c.isLetterOrNumber();
}

qsizetype indexIn(QStringView line, QStringView needle, qsizetype from, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty())
        return -1;
    // Each round jumps to the next match, and only one that fails the word test goes on to ++at.
    // For the whole word "cat" in "cats cat", the match at 0 is refused, the search resumes at 1
    // and 5 is returned.
    for (qsizetype at = from; at >= 0 && at <= line.size() - needle.size(); ++at) {
        at = matchCase ? line.indexOf(needle, at) : indexFolded(line, needle, at);
        if (at < 0 || !wholeWord || bounded(line, at, needle.size()))
            return at;
    }
    return -1;
}

int find(const QTextDocument &doc, QStringView needle, int from, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty() || from < 0)
        return -1;
    QTextBlock block = doc.findBlock(from);
    qsizetype column = block.isValid() ? from - block.position() : 0;
    // Only the first block is searched from a column, later ones from their start. Each block is
    // searched alone, so a match never spans two lines.
    for (; block.isValid(); block = block.next(), column = 0) {
        const QString line = block.text();
        const qsizetype at = indexIn(line, needle, column, matchCase, wholeWord);
        if (at >= 0)
            return block.position() + int(at);
    }
    return -1;
}

} // namespace TextScan
