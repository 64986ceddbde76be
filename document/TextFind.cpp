#include "document/TextFind.h"

#include <QTextDocument>

namespace {

char16_t upperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

bool sameIgnoringAsciiCase(const QString &found, QLatin1String needle)
{
    if (found.size() != needle.size())
        return false;
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (upperAscii(found[i].unicode()) != upperAscii(char16_t(uchar(needle[i].toLatin1()))))
            return false;
    }
    return true;
}

} // namespace

QTextCursor TextFind::find(const QTextDocument &document, QLatin1String needle, int from)
{
    // The document's own search ignores case by Unicode rules; a hit that
    // matches only by those rules is passed over.
    const QString text(needle);
    QTextCursor hit = document.find(text, from);
    while (!hit.isNull() && !sameIgnoringAsciiCase(hit.selectedText(), needle))
        hit = document.find(text, hit.selectionStart() + 1);
    return hit;
}
