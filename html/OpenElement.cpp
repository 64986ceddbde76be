// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/OpenElement.h"

#include "text/AsciiCase.h"

#include <QHash>
#include <QList>

#include <array>
#include <limits>

namespace OpenElement {
namespace {

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
           || u == ':' || u == '_' || u == '.';
}

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One needle searched backwards again and again, from ever lower ends
// mostly: an answer stands for every lower end above it, so that a page of
// stray end tags or of lone quotes is read once, not once a tag. Qt reads a
// negative start as counted from the end, so "before the first character"
// is answered here instead of becoming a search of the whole text.
class BackSearch
{
public:
    BackSearch(QStringView text, QStringView needle, Qt::CaseSensitivity cs = Qt::CaseSensitive)
        : m_text(text), m_needle(needle), m_cs(cs)
    {
    }

    // Where the last needle that starts before end starts, or -1.
    int before(int end)
    {
        if (end <= m_end && m_found < end)
            return m_found;
        m_end = end;
        m_found = end > 0 ? int(m_text.lastIndexOf(m_needle, end - 1, m_cs)) : -1;
        return m_found;
    }

private:
    QStringView m_text;
    QStringView m_needle;
    Qt::CaseSensitivity m_cs;
    int m_end = std::numeric_limits<int>::min();
    int m_found = -1;
};

// The backward searches of one reading of a text.
struct Searches {
    explicit Searches(QStringView text)
        : doubleQuote(text, u"\""), singleQuote(text, u"'"), comment(text, u"<!--"),
          script(text, u"<script", Qt::CaseInsensitive), style(text, u"<style", Qt::CaseInsensitive)
    {
    }

    BackSearch &quote(QChar c) { return c == u'"' ? doubleQuote : singleQuote; }

    BackSearch doubleQuote;
    BackSearch singleQuote;
    BackSearch comment;
    BackSearch script;
    BackSearch style;
};

// The end tags read so far whose start tags are still to come, innermost
// last. A start tag mostly meets the innermost one; for one that does not,
// the names of the tags below are counted by their hash, so that a start tag
// that none of them names costs no walk through them all. The count is
// taken only then, and only of the tags not yet counted, so that markup
// whose tags pair up costs no hashing, and no tag costs a string.
class EndTags
{
public:
    bool isEmpty() const { return m_tags.isEmpty(); }

    void append(QStringView name) { m_tags.append(name); }

    // The start tag of the innermost end tag of its name: that end tag is
    // met, and so are those inside it, whose elements' end tags were left
    // out (an LI before </UL>). A start tag that no end tag names is left
    // open inside one that was closed, and closes nothing.
    void meetStart(QStringView name)
    {
        if (AsciiCase::equal(m_tags.last(), name)) {
            takeLast();
            return;
        }
        countAll();
        const auto count = m_count.constFind(key(name));
        if (count == m_count.cend() || count.value() == 0 || !named(name))
            return;
        while (!AsciiCase::equal(takeLast(), name)) {
        }
    }

private:
    QStringView takeLast()
    {
        const QStringView last = m_tags.takeLast();
        if (m_tags.size() < m_counted) {
            --m_count[key(last)];
            m_counted = m_tags.size();
        }
        return last;
    }

    // Counts the tags above those counted before.
    void countAll()
    {
        for (; m_counted < m_tags.size(); ++m_counted)
            ++m_count[key(m_tags[m_counted])];
    }

    // The same for names that are equal but for the case of ASCII letters.
    static size_t key(QStringView name)
    {
        size_t h = 14695981039346656037ULL;
        for (const QChar c : name)
            h = (h ^ AsciiCase::lower(c.unicode())) * 1099511628211ULL;
        return h;
    }

    // Two names may share a hash: one of the tags must bear this name.
    bool named(QStringView name) const
    {
        for (qsizetype k = m_tags.size() - 1; k >= 0; --k) {
            if (AsciiCase::equal(m_tags[k], name))
                return true;
        }
        return false;
    }

    QList<QStringView> m_tags;
    // The tags m_tags[0] to m_tags[m_counted - 1] are in m_count.
    qsizetype m_counted = 0;
    QHash<size_t, int> m_count;
};

// A tag read back from its '>'.
struct Tag {
    int start = -1; // its '<'
    bool closing = false;
    bool selfClosed = false;
    QStringView name;
};

// The '<' that opens the tag ending at gt, skipping quoted attribute values
// as well as a backwards reader can: a quote pairs with the one before it.
int tagStart(QStringView text, int gt, Searches &searches)
{
    int i = gt - 1;
    while (i >= 0) {
        const QChar c = text[i];
        if (c == u'<')
            return i;
        if (c == u'"' || c == u'\'') {
            const int open = searches.quote(c).before(i);
            if (open < 0)
                return -1;
            i = open - 1;
            continue;
        }
        if (c == u'>')
            return -2; // a '>' with no tag of its own: plain text
        --i;
    }
    return -1;
}

Tag readTag(QStringView text, int lt, int gt)
{
    Tag tag;
    tag.start = lt;
    int k = lt + 1;
    if (k < gt && text[k] == u'/') {
        tag.closing = true;
        ++k;
    }
    const int nameStart = k;
    if (k >= gt || !isLetter(text[k]))
        return tag;
    while (k < gt && isNameChar(text[k]))
        ++k;
    tag.name = text.mid(nameStart, k - nameStart);
    tag.selfClosed = text[gt - 1] == u'/';
    return tag;
}

} // namespace

namespace {

constexpr std::array<QStringView, 22> Voids = {
    u"area", u"base", u"basefont", u"bgsound", u"br", u"col", u"embed", u"frame",
    u"hr", u"img", u"input", u"isindex", u"keygen", u"link", u"meta", u"nextid",
    u"param", u"source", u"spacer", u"track", u"wbr", u"image",
};

// A name that readTag read: ASCII only, so that ASCII case is all its case.
bool isVoidName(QStringView name)
{
    // No void element's name is longer than eight letters.
    if (name.size() > 8)
        return false;
    for (QStringView v : Voids)
        if (AsciiCase::equal(name, v))
            return true;
    return false;
}

} // namespace

bool isVoid(QStringView name)
{
    for (QStringView v : Voids)
        if (same(name, v))
            return true;
    return false;
}

Result innermost(QStringView text, bool fromStart)
{
    const Result needMore{fromStart ? Result::NothingOpen : Result::NeedMore, {}};
    EndTags closed;
    Searches searches(text);
    int i = int(text.size()) - 1;

    // The end may stand inside a comment, or inside a tag being written.
    const int lastGt = int(text.lastIndexOf(u'>'));
    const int lastComment = int(text.lastIndexOf(u"<!--"));
    if (lastComment >= 0 && text.indexOf(u"-->", lastComment + 2) < 0)
        i = lastComment - 1;
    else if (const int lastLt = int(text.lastIndexOf(u'<')); lastLt > lastGt)
        i = lastLt - 1;

    // The end inside SCRIPT or STYLE content: that element is the open one.
    for (QStringView raw : {QStringView(u"script"), QStringView(u"style")}) {
        const QString opening = QLatin1String("<") + raw.toString();
        const QString closing = QLatin1String("</") + raw.toString();
        const int open = int(text.lastIndexOf(opening, -1, Qt::CaseInsensitive));
        if (open < 0 || open + opening.size() >= text.size() || isNameChar(text[open + opening.size()]))
            continue;
        const int gt = int(text.indexOf(u'>', open));
        if (gt >= 0 && int(text.lastIndexOf(closing, -1, Qt::CaseInsensitive)) < open)
            return {Result::Found, text.mid(open + 1, raw.size()).toString()};
    }

    // Each step moves i below what it read, so the reading ends.
    while (i >= 0) {
        const int gt = int(text.lastIndexOf(u'>', i));
        if (gt < 0)
            return needMore;
        if (gt >= 2 && text[gt - 1] == u'-' && text[gt - 2] == u'-') {
            const int open = searches.comment.before(gt - 1);
            if (open >= 0) {
                i = open - 1;
                continue;
            }
            if (!fromStart)
                return needMore;
        }
        const int lt = tagStart(text, gt, searches);
        if (lt == -2) {
            i = gt - 1;
            continue;
        }
        if (lt < 0) {
            if (!fromStart)
                return needMore;
            i = gt - 1;
            continue;
        }
        const Tag tag = readTag(text, lt, gt);
        i = lt - 1;
        if (tag.name.isEmpty())
            continue; // a declaration, a stray '<'
        if (tag.closing) {
            // Raw text is skipped whole: its start tag is the one before.
            const bool script = AsciiCase::equal(tag.name, u"script");
            if (script || AsciiCase::equal(tag.name, u"style")) {
                BackSearch &opening = script ? searches.script : searches.style;
                const int open = opening.before(lt);
                if (open >= 0)
                    i = open - 1;
                else if (!fromStart)
                    return needMore;
                // Without a start tag anywhere before it, the end tag is a
                // stray one, which closes nothing.
                continue;
            }
            closed.append(tag.name);
            continue;
        }
        if (tag.selfClosed || isVoidName(tag.name))
            continue;
        if (closed.isEmpty())
            return {Result::Found, tag.name.toString()};
        closed.meetStart(tag.name);
    }
    return needMore;
}

} // namespace OpenElement
