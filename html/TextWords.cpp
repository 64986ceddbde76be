// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/TextWords.h"

namespace TextWords {
namespace {

bool isWordLetter(QChar c)
{
    return c.isLetter();
}

// A character that makes the letters beside it something other than a word.
bool spoils(QChar c)
{
    return c.isDigit() || c == u'_' || c.isSurrogate() || c == u'@';
}

bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// True when the entity reference whose name starts at from stands for a
// letter (&oacute;, &#243;), which makes it part of the word beside it;
// spaces, dashes and quotes (&nbsp;, &amp;, &bdquo;) part words.
bool isLetterEntity(QStringView name)
{
    static const QStringView separators[] = {
        u"nbsp", u"amp", u"lt", u"gt", u"quot", u"apos", u"shy", u"ensp", u"emsp", u"thinsp",
        u"ndash", u"mdash", u"hellip", u"laquo", u"raquo", u"bdquo", u"rdquo", u"ldquo", u"lsquo",
        u"rsquo", u"sbquo", u"copy", u"reg", u"trade", u"middot", u"bull", u"deg",
    };
    if (name.startsWith(u'#'))
        return true;
    for (QStringView s : separators)
        if (name == s)
            return false;
    return true;
}

// The name of the entity reference at amp ("&name;"), empty when there is none.
QStringView entityNameAt(QStringView line, int amp)
{
    int k = amp + 1;
    if (k < line.size() && line[k] == u'#')
        ++k;
    while (k < line.size() && isAsciiAlnum(line[k]))
        ++k;
    if (k >= line.size() || line[k] != u';' || k == amp + 1)
        return {};
    return line.mid(amp + 1, k - amp - 1);
}

// The name of the entity reference that ends with the ';' at semicolon.
QStringView entityNameBefore(QStringView line, int semicolon)
{
    int k = semicolon - 1;
    while (k >= 0 && (isAsciiAlnum(line[k]) || line[k] == u'#'))
        --k;
    if (k < 0 || line[k] != u'&')
        return {};
    return line.mid(k + 1, semicolon - k - 1);
}

void wordsIn(QStringView line, int from, int to, std::vector<Word> &out)
{
    int i = from;
    while (i < to) {
        if (!isWordLetter(line[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < to && isWordLetter(line[end]))
            ++end;
        // An entity name ("&oacute;"), a name with digits or underscores, an
        // e-mail address: none is a word of the text.
        bool before = i > 0 && (spoils(line[i - 1]) || line[i - 1] == u'#');
        if (i > 0 && line[i - 1] == u'&')
            before = true; // the entity's own name
        if (i > 0 && line[i - 1] == u';') {
            const QStringView name = entityNameBefore(line, i - 1);
            before = before || (!name.isEmpty() && isLetterEntity(name));
        }
        bool after = end < int(line.size()) && (spoils(line[end]) || line[end] == u';');
        if (end < int(line.size()) && line[end] == u'&') {
            const QStringView name = entityNameAt(line, end);
            after = after || (!name.isEmpty() && isLetterEntity(name));
        }
        if (!before && !after)
            out.push_back({i, end - i});
        i = end;
    }
}

bool isAttribute(QStringView name)
{
    return name.compare(u"alt", Qt::CaseInsensitive) == 0 || name.compare(u"title", Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<Word> words(QStringView line, const std::vector<HtmlLexer::Span> &spans)
{
    std::vector<Word> out;
    int textFrom = 0;
    const HtmlLexer::Span *lastName = nullptr;
    for (const HtmlLexer::Span &span : spans) {
        // Text between the coloured pieces is the page's text; in a tag it
        // holds only blanks and '='.
        wordsIn(line, textFrom, span.start, out);
        textFrom = span.start + span.length;
        if (span.kind == HtmlLexer::AttributeName) {
            lastName = &span;
        } else if (span.kind == HtmlLexer::AttributeValue) {
            if (lastName && isAttribute(line.mid(lastName->start, lastName->length)))
                wordsIn(line, span.start, span.start + span.length, out);
            lastName = nullptr;
        } else {
            lastName = nullptr;
        }
    }
    wordsIn(line, textFrom, int(line.size()), out);
    return out;
}

std::vector<Word> words(QStringView line, int state)
{
    std::vector<HtmlLexer::Span> spans;
    HtmlLexer::scanLine(line, state, &spans);
    return words(line, spans);
}

} // namespace TextWords
