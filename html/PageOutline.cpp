// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/PageOutline.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A line longer than this is read in pieces, each cut before a '<' (or a
// blank) so that no tag name, comment mark or reference is split.
constexpr int MaxPiece = 4096;
// A heading left open gives its text from this many lines at most.
constexpr int MaxHeadingLines = 50;
// An attribute value longer than this is cut; an entry shows its start.
constexpr int MaxValue = 200;

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return isLetter(c) || (u >= '0' && u <= '9') || u == '-' || u == ':' || u == '_' || u == '.';
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\f' || u == '\r' || u == '\n' || u == 0xA0;
}

// The heading level of a tag name ("h2" is 2), 0 for any other name.
int headingLevel(const QString &name)
{
    if (name.size() != 2 || name[0] != u'h')
        return 0;
    const char16_t digit = name[1].unicode();
    return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

// The start tags that end a heading whose end tag is missing.
bool endsHeadingText(const QString &name)
{
    static constexpr std::array<QStringView, 14> Blocks = {
        u"p", u"div", u"table", u"form", u"ul", u"ol", u"dl", u"hr", u"pre", u"blockquote", u"body",
        u"html", u"address", u"center"};
    return std::find(Blocks.begin(), Blocks.end(), QStringView(name)) != Blocks.end();
}

// The character of a reference ("&amp;", "&#243;"), empty for one unknown.
QString referenceText(QStringView reference)
{
    const QStringView body = reference.mid(1, reference.size() - 2);
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        bool ok = false;
        const uint code = body.mid(hex ? 2 : 1).left(8).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar(0xFFFD));
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    static const std::array<std::pair<QStringView, char16_t>, 30> Named = {{
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''},
        {u"nbsp", u' '}, {u"copy", u'©'}, {u"reg", u'®'}, {u"trade", u'™'}, {u"ndash", u'–'},
        {u"mdash", u'—'}, {u"hellip", u'…'}, {u"laquo", u'«'}, {u"raquo", u'»'}, {u"bdquo", u'„'},
        {u"ldquo", u'“'}, {u"rdquo", u'”'}, {u"lsquo", u'‘'}, {u"rsquo", u'’'}, {u"euro", u'€'},
        {u"sect", u'§'}, {u"deg", u'°'}, {u"middot", u'·'}, {u"times", u'×'}, {u"oacute", u'ó'},
        {u"Oacute", u'Ó'}, {u"eacute", u'é'}, {u"auml", u'ä'}, {u"ouml", u'ö'}, {u"uuml", u'ü'},
    }};
    for (const auto &[name, c] : Named) {
        if (body == name)
            return QString(QChar(c));
    }
    return reference.toString();
}

// Where the piece of line that starts at from ends.
int pieceEnd(QStringView line, int from)
{
    if (line.size() - from <= MaxPiece)
        return int(line.size());
    const QStringView window = line.mid(from + MaxPiece / 2, MaxPiece / 2);
    const qsizetype tag = window.lastIndexOf(u'<');
    if (tag > 0)
        return from + MaxPiece / 2 + int(tag);
    for (qsizetype i = window.size() - 1; i > 0; --i) {
        if (isBlank(window[i]))
            return from + MaxPiece / 2 + int(i);
    }
    return from + MaxPiece;
}

} // namespace

PageOutline::PageOutline(const OutlineSource &source) : m_source(source), m_lineCount(source.lineCount())
{
}

std::vector<PageOutline::Entry> PageOutline::of(const OutlineSource &source)
{
    PageOutline outline(source);
    while (!outline.step(4096)) {
    }
    return outline.entries();
}

bool PageOutline::step(int lines)
{
    for (int n = 0; n < lines && !m_done; ++n) {
        if (m_line >= m_lineCount) {
            if (m_inTag)
                endTag();
            m_done = true;
            break;
        }
        if (m_pieceStart < 0) {
            m_text = m_source.lineText(m_line);
            m_pieceStart = 0;
        }
        const int end = pieceEnd(m_text, m_pieceStart);
        readPiece(QStringView(m_text).mid(m_pieceStart, end - m_pieceStart), m_pieceStart);
        m_pieceStart = end;
        if (end >= m_text.size()) {
            m_pieceStart = -1;
            m_text.clear();
            ++m_line;
            // A line break is a blank in a heading's text.
            m_pendingSpace = true;
        }
    }
    return m_done;
}

void PageOutline::readPiece(QStringView piece, int columnBase)
{
    if (m_textOf >= 0 && m_line - m_textLine > MaxHeadingLines)
        stopText();
    m_spans.clear();
    m_lexerState = HtmlLexer::scanLine(piece, m_lexerState, &m_spans);
    int at = 0;
    for (const HtmlLexer::Span &span : m_spans) {
        if (span.start > at)
            gap(piece.mid(at, span.start - at));
        const QStringView text = piece.mid(span.start, span.length);
        switch (span.kind) {
        case HtmlLexer::Tag: tagSpan(text, columnBase, span.start); break;
        case HtmlLexer::AttributeName: attributeName(text); break;
        case HtmlLexer::AttributeValue: attributeValue(text); break;
        case HtmlLexer::Entity: references(text); break;
        default: break;
        }
        at = span.start + span.length;
    }
    if (at < piece.size())
        gap(piece.mid(at));
}

// The lexer joins references that touch ("&nbsp;&amp;").
void PageOutline::references(QStringView text)
{
    if (m_inTag || m_textOf < 0)
        return;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = text.indexOf(u';', from);
        const qsizetype to = end < 0 ? text.size() : end + 1;
        addText(referenceText(text.mid(from, to - from)));
        from = to;
    }
}

// Between the lexer's pieces: the page's text, or the blanks and '=' of a tag.
void PageOutline::gap(QStringView text)
{
    if (!m_inTag && !m_inDeclaration)
        addText(text);
}

// One or more tags' marks as the lexer joins them: "<b", "</b", ">", "/>",
// "<!DOCTYPE ...>".
void PageOutline::tagSpan(QStringView text, int columnBase, int start)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        if (m_inDeclaration) {
            const qsizetype end = text.indexOf(u'>', i);
            if (end < 0)
                return;
            m_inDeclaration = false;
            i = int(end) + 1;
            continue;
        }
        const QChar c = text[i];
        if (c == u'<') {
            // A tag left open ends where the next one starts.
            if (m_inTag)
                endTag();
            if (i + 1 < n && (text[i + 1] == u'!' || text[i + 1] == u'?')) {
                m_inDeclaration = true;
                i += 2;
                continue;
            }
            const bool closing = i + 1 < n && text[i + 1] == u'/';
            int k = i + (closing ? 2 : 1);
            const int nameStart = k;
            while (k < n && isNameChar(text[k]))
                ++k;
            beginTag(text.mid(nameStart, k - nameStart), closing, columnBase + start + i);
            i = k;
        } else if (c == u'>') {
            if (m_inTag)
                endTag();
            ++i;
        } else {
            ++i;
        }
    }
}

void PageOutline::beginTag(QStringView name, bool closing, int column)
{
    m_inTag = true;
    // No name an entry needs is longer.
    m_tagName = name.size() <= 6 ? name.toString().toLower() : QString();
    m_closing = closing;
    m_tagLine = m_line;
    m_tagColumn = column;
    m_attributeName.clear();
    m_quote = 0;
    m_attributes.clear();
}

void PageOutline::attributeName(QStringView name)
{
    if (!m_inTag)
        return;
    // Only the attributes an entry takes are kept, so that a tag of very
    // many holds no more memory than one of four.
    m_attributeName.clear();
    m_quote = 0;
    for (const QStringView wanted : {u"name", u"id", u"action", u"summary"}) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            m_attributeName = wanted.toString();
    }
}

// A value, in pieces when its quotes hold line breaks.
void PageOutline::attributeValue(QStringView value)
{
    if (!m_inTag)
        return;
    if (m_quote == 0) {
        m_attributeValue.clear();
        if (value.startsWith(u'"') || value.startsWith(u'\'')) {
            m_quote = value[0].unicode();
            value = value.mid(1);
        } else {
            keepAttribute(value.left(MaxValue).toString());
            return;
        }
    } else if (m_attributeValue.size() < MaxValue) {
        m_attributeValue += u' ';
    }
    const bool ends = value.endsWith(QChar(m_quote));
    if (ends)
        value.chop(1);
    if (m_attributeValue.size() < MaxValue)
        m_attributeValue += value.left(MaxValue - m_attributeValue.size());
    if (ends) {
        keepAttribute(m_attributeValue.simplified());
        m_quote = 0;
    }
}

// The first of each name counts, as in a browser.
void PageOutline::keepAttribute(const QString &value)
{
    const QString name = std::exchange(m_attributeName, QString());
    if (name.isEmpty())
        return;
    for (const Attribute &a : m_attributes) {
        if (a.name == name)
            return;
    }
    m_attributes.push_back({name, value});
}

QString PageOutline::attribute(const char16_t *name) const
{
    for (const Attribute &a : m_attributes) {
        if (a.name == name)
            return a.value;
    }
    return {};
}

void PageOutline::endTag()
{
    m_inTag = false;
    const int level = headingLevel(m_tagName);
    if (m_closing) {
        if (level > 0)
            stopText();
        return;
    }
    if (level > 0) {
        m_textOf = add(Entry::Heading, level, {}) ? int(m_entries.size()) - 1 : -1;
        m_textLine = m_tagLine;
        m_pendingSpace = false;
        return;
    }
    if (endsHeadingText(m_tagName))
        stopText();
    if (m_tagName == u"a") {
        QString name = attribute(u"name");
        if (name.isEmpty())
            name = attribute(u"id");
        if (!name.isEmpty())
            add(Entry::Anchor, 0, name);
    } else if (m_tagName == u"form") {
        QString name = attribute(u"action");
        add(Entry::Form, 0, name.isEmpty() ? attribute(u"name") : name);
    } else if (m_tagName == u"table") {
        QString name = attribute(u"summary");
        add(Entry::Table, 0, name.isEmpty() ? attribute(u"id") : name);
    }
}

bool PageOutline::add(Entry::Kind kind, int level, const QString &text)
{
    if (m_entries.size() >= size_t(MaxEntries)) {
        ++m_leftOut;
        return false;
    }
    if (kind == Entry::Heading) {
        // A heading closes those of its level and below; a skipped level
        // still nests it under the nearest higher one.
        while (!m_openHeadings.empty() && m_entries[m_openHeadings.back()].level >= level)
            m_openHeadings.pop_back();
    }
    Entry entry;
    entry.kind = kind;
    entry.level = level;
    entry.text = text;
    entry.line = m_tagLine;
    entry.column = m_tagColumn;
    entry.parent = m_openHeadings.empty() ? -1 : m_openHeadings.back();
    m_entries.push_back(std::move(entry));
    if (kind == Entry::Heading)
        m_openHeadings.push_back(int(m_entries.size()) - 1);
    return true;
}

void PageOutline::addText(QStringView text)
{
    if (m_textOf < 0)
        return;
    QString &out = m_entries[m_textOf].text;
    for (const QChar c : text) {
        if (isBlank(c)) {
            m_pendingSpace = !out.isEmpty();
            continue;
        }
        if (out.size() + (m_pendingSpace ? 1 : 0) >= MaxText) {
            out += u'…';
            m_textOf = -1;
            return;
        }
        if (m_pendingSpace && !out.isEmpty())
            out += u' ';
        m_pendingSpace = false;
        out += c;
    }
}

void PageOutline::stopText()
{
    m_textOf = -1;
}
