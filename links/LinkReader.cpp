// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkReader.h"

#include "html/HtmlLexer.h"

namespace {

// The attributes whose value is an address the browser fetches or goes to.
bool isLinkAttribute(QStringView name)
{
    static const QStringView Names[] = {u"href", u"src", u"background", u"action", u"data",
                                        u"code", u"codebase", u"usemap"};
    for (QStringView n : Names) {
        if (name == n)
            return true;
    }
    return false;
}

// The name of an element or attribute as compared: ASCII lower case.
QString folded(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(char16_t(c.unicode() + 32));
    }
    return out;
}

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == ':'
        || u == '_' || u == '.';
}

// An address as the browser takes it: line breaks and tabs inside dropped,
// spaces around trimmed.
QString cleaned(QString address)
{
    address.remove(u'\n');
    address.remove(u'\r');
    address.remove(u'\t');
    return address.trimmed();
}

struct NamedEntity {
    QStringView name;
    char16_t character;
};

constexpr NamedEntity Entities[] = {{u"amp", u'&'}, {u"lt", u'<'},   {u"gt", u'>'},
                                    {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", u'\u00A0'}};

// Where a url() or @import address starts within css at or after from, and
// how long it is; -1 when there is none. One pass over css, however many
// addresses it holds.
qsizetype nextCssAddress(QStringView css, qsizetype from, qsizetype &length)
{
    for (qsizetype at = from; at < css.size(); ++at) {
        const QChar c = css[at];
        const bool isUrl = (c == u'u' || c == u'U') && css.sliced(at).startsWith(u"url(", Qt::CaseInsensitive);
        const bool isImport = c == u'@' && css.sliced(at).startsWith(u"@import", Qt::CaseInsensitive);
        if (!isUrl && !isImport)
            continue;
        qsizetype i = at + (isUrl ? 4 : 7);
        while (i < css.size() && (css[i] == u' ' || css[i] == u'\t'))
            ++i;
        QChar close = u')';
        if (i < css.size() && (css[i] == u'"' || css[i] == u'\'')) {
            close = css[i];
            ++i;
        } else if (!isUrl) {
            // "@import url(...)" is read at its url(.
            at = i - 1;
            continue;
        }
        qsizetype end = i;
        while (end < css.size() && css[end] != close && css[end] != u'\n')
            ++end;
        qsizetype trimmedEnd = end;
        if (close == u')') {
            while (trimmedEnd > i && (css[trimmedEnd - 1] == u' ' || css[trimmedEnd - 1] == u'\t'))
                --trimmedEnd;
        }
        length = trimmedEnd - i;
        return i;
    }
    return -1;
}

} // namespace

QString LinkReader::decodeEntities(QStringView value)
{
    if (!value.contains(u'&'))
        return value.toString();
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'&') {
            out += value[i];
            continue;
        }
        // The longest reference read here, "&#x10FFFF;", has ten characters.
        const qsizetype semicolon = value.sliced(i + 1, qMin<qsizetype>(10, value.size() - i - 1)).indexOf(u';');
        if (semicolon < 0) {
            out += value[i];
            continue;
        }
        const QStringView name = value.sliced(i + 1, semicolon);
        bool known = false;
        if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            bool ok = false;
            const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
                known = true;
            }
        } else {
            for (const NamedEntity &e : Entities) {
                if (name == e.name) {
                    out += QChar(e.character);
                    known = true;
                    break;
                }
            }
        }
        if (known)
            i += semicolon + 1;
        else
            out += value[i];
    }
    return out;
}

void LinkReader::addLine(QStringView line)
{
    std::vector<HtmlLexer::Span> spans;
    m_state = HtmlLexer::scanLine(line, m_state, &spans);
    int previousEnd = 0;
    for (const HtmlLexer::Span &span : spans) {
        if (span.start > previousEnd)
            gap(line.sliced(previousEnd, span.start - previousEnd));
        const QStringView text = line.sliced(span.start, span.length);
        switch (span.kind) {
        case HtmlLexer::Tag: tagSpan(text); break;
        case HtmlLexer::AttributeName: nameSpan(text); break;
        case HtmlLexer::AttributeValue: valueSpan(text, span.start, span.start == 0); break;
        case HtmlLexer::Style: styleText(text, span.start); break;
        default: break;
        }
        previousEnd = span.start + span.length;
    }
    // A quoted value that goes on past its line: an empty line is part of it.
    if (m_openValue
        && (line.isEmpty()
            || (!spans.empty() && spans.back().kind == HtmlLexer::AttributeValue
                && spans.back().start + spans.back().length == line.size())))
        m_value.raw += u'\n';
    else if (m_openValue)
        endValue();
    ++m_line;
}

void LinkReader::gap(QStringView text)
{
    if (m_inTag && !m_name.isEmpty() && text.contains(u'='))
        m_equals = true;
}

void LinkReader::tagSpan(QStringView text)
{
    // Adjacent pieces of tags come as one span ("<b><a"): read each.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'>') {
            endTag();
        } else if (text[i] == u'<') {
            endTag();
            qsizetype k = i + 1;
            if (k < text.size() && text[k] == u'/')
                ++k;
            const qsizetype nameStart = k;
            while (k < text.size() && isNameChar(text[k]))
                ++k;
            if (k > nameStart && text[nameStart].isLetter()) {
                m_tag = folded(text.sliced(nameStart, k - nameStart));
                m_inTag = true;
            }
            i = k - 1;
        }
    }
}

void LinkReader::nameSpan(QStringView text)
{
    if (!m_inTag)
        return;
    m_name = folded(text);
    m_equals = false;
}

void LinkReader::valueSpan(QStringView text, int column, bool startsLine)
{
    if (m_openValue && startsLine) {
        if (text.endsWith(m_quote)) {
            m_value.raw += text.first(text.size() - 1);
            endValue();
        } else {
            m_value.raw += text;
        }
        return;
    }
    if (!m_inTag || m_name.isEmpty() || !m_equals) {
        m_name.clear();
        return;
    }
    m_value = Attribute{m_name, {}, m_line, column, 0};
    const QChar first = text.front();
    if (first == u'"' || first == u'\'') {
        m_value.column = column + 1;
        if (text.size() >= 2 && text.back() == first) {
            m_value.raw = text.sliced(1, text.size() - 2).toString();
            m_value.length = int(m_value.raw.size());
            endValue();
            return;
        }
        m_quote = first;
        m_value.raw = text.sliced(1).toString();
        m_value.length = int(m_value.raw.size());
        m_openValue = true;
        return;
    }
    m_value.raw = text.toString();
    m_value.length = int(text.size());
    endValue();
}

void LinkReader::endValue()
{
    m_attributes.push_back(std::move(m_value));
    m_value = {};
    m_name.clear();
    m_equals = false;
    m_openValue = false;
}

void LinkReader::endTag()
{
    if (m_openValue)
        endValue();
    if (!m_inTag)
        return;
    m_inTag = false;
    m_name.clear();
    m_equals = false;
    QString codebase;
    for (const Attribute &a : m_attributes) {
        if (a.name == u"codebase")
            codebase = cleaned(decodeEntities(a.raw));
    }
    for (const Attribute &a : m_attributes) {
        const QString value = decodeEntities(a.raw);
        if (a.name == u"id" || (a.name == u"name" && (m_tag == u"a" || m_tag == u"map"))) {
            m_page.anchors.insert(value);
        } else if (a.name == u"style") {
            styleUrls(a);
        } else if (m_tag == u"base" && a.name == u"href") {
            if (!m_page.base)
                m_page.base = cleaned(value);
        } else if (isLinkAttribute(a.name)) {
            QString address = cleaned(value);
            // An applet's class lies in its CODEBASE, not beside the page.
            if (a.name == u"code" && !codebase.isEmpty() && !address.isEmpty())
                address = (codebase.endsWith(u'/') ? codebase : codebase + u'/') + address;
            addLink(address, a.line, a.column, a.length);
        }
    }
    m_attributes.clear();
}

void LinkReader::addLink(QString address, int line, int column, int length)
{
    m_page.links.push_back({std::move(address), line, column, length});
}

void LinkReader::styleUrls(const Attribute &style)
{
    qsizetype length = 0;
    for (qsizetype at = nextCssAddress(style.raw, 0, length); at >= 0;
         at = nextCssAddress(style.raw, at + length, length)) {
        const qsizetype breakBefore = style.raw.lastIndexOf(u'\n', at);
        const int lines = int(QStringView(style.raw).first(at).count(u'\n'));
        const int column = breakBefore < 0 ? style.column + int(at) : int(at - breakBefore - 1);
        addLink(cleaned(decodeEntities(QStringView(style.raw).sliced(at, length))), style.line + lines, column,
                int(length));
    }
}

void LinkReader::styleText(QStringView text, int column)
{
    qsizetype length = 0;
    for (qsizetype at = nextCssAddress(text, 0, length); at >= 0; at = nextCssAddress(text, at + length, length))
        addLink(cleaned(text.sliced(at, length).toString()), m_line, column + int(at), int(length));
}

LinkReader::Page LinkReader::take()
{
    endTag();
    Page page = std::move(m_page);
    *this = LinkReader();
    return page;
}

LinkReader::Page LinkReader::read(QStringView text)
{
    LinkReader reader;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        reader.addLine(text.sliced(from, end - from));
        if (end == text.size())
            break;
        from = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return reader.take();
}
