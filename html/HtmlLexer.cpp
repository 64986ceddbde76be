// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/HtmlLexer.h"

namespace HtmlLexer {
namespace {

// The low four bits say where the reader is; in a tag, the next two say
// which raw-text element the tag opens.
enum Mode : int {
    InText = 0,
    InComment = 1,
    InTag = 2,
    InDoubleQuoted = 3,
    InSingleQuoted = 4,
    InDeclaration = 5,
    InScript = 6,
    InStyle = 7,
};
enum Raw : int { NoRaw = 0, OpensScript = 1, OpensStyle = 2 };

constexpr int modeOf(int state) { return state & 0xF; }
constexpr int rawOf(int state) { return (state >> 4) & 0x3; }
constexpr int stateOf(int mode, int raw) { return mode | (raw << 4); }

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiAlnum(QChar c)
{
    return isAsciiLetter(c) || (c.unicode() >= '0' && c.unicode() <= '9');
}

bool isNameChar(QChar c)
{
    return isAsciiAlnum(c) || c == u'-' || c == u':' || c == u'_' || c == u'.';
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\r' || c == u'\n';
}

class Reader
{
public:
    Reader(QStringView line, int state, std::vector<Span> *spans)
        : m_line(line), m_n(int(line.size())), m_mode(modeOf(state)), m_raw(rawOf(state)), m_spans(spans)
    {
        if (m_mode > InStyle) {
            m_mode = InText;
            m_raw = NoRaw;
        }
        if (m_mode != InTag && m_mode != InDoubleQuoted && m_mode != InSingleQuoted)
            m_raw = NoRaw;
    }

    int run()
    {
        while (m_i < m_n) {
            switch (m_mode) {
            case InText: text(); break;
            case InComment: comment(m_i); break;
            case InTag: tag(); break;
            case InDoubleQuoted: quoted(m_i, u'"'); break;
            case InSingleQuoted: quoted(m_i, u'\''); break;
            case InDeclaration: declaration(m_i); break;
            case InScript: rawText(m_i, u"</script", Script); break;
            case InStyle: rawText(m_i, u"</style", Style); break;
            }
        }
        return stateOf(m_mode, m_raw);
    }

private:
    void add(int from, int to, Kind kind)
    {
        if (!m_spans || to <= from)
            return;
        if (!m_spans->empty()) {
            Span &last = m_spans->back();
            if (last.kind == kind && last.start + last.length == from) {
                last.length = to - last.start;
                return;
            }
        }
        m_spans->push_back({from, to - from, kind});
    }

    int find(QStringView what, int from) const
    {
        return int(m_line.indexOf(what, from, Qt::CaseInsensitive));
    }

    void text()
    {
        int j = m_i;
        while (j < m_n && m_line[j] != u'<' && m_line[j] != u'&')
            ++j;
        if (j == m_n) {
            m_i = m_n;
            return;
        }
        if (m_line[j] == u'&')
            entity(j);
        else
            tagStart(j);
    }

    void entity(int at)
    {
        int k = at + 1;
        if (k < m_n && m_line[k] == u'#') {
            ++k;
            if (k < m_n && (m_line[k] == u'x' || m_line[k] == u'X'))
                ++k;
        }
        const int nameStart = k;
        while (k < m_n && isAsciiAlnum(m_line[k]))
            ++k;
        if (k > nameStart && k < m_n && m_line[k] == u';') {
            add(at, k + 1, Entity);
            m_i = k + 1;
        } else {
            m_i = at + 1;
        }
    }

    void tagStart(int at)
    {
        const QStringView rest = m_line.mid(at);
        if (rest.startsWith(u"<!--")) {
            comment(at, at + 4);
            return;
        }
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            declaration(at);
            return;
        }
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const int nameStart = at + (closing ? 2 : 1);
        if (nameStart >= m_n || !isAsciiLetter(m_line[nameStart])) {
            m_i = at + 1;
            return;
        }
        int k = nameStart;
        while (k < m_n && isNameChar(m_line[k]))
            ++k;
        add(at, k, Tag);
        const QStringView name = m_line.mid(nameStart, k - nameStart);
        m_raw = NoRaw;
        if (!closing && name.compare(u"script", Qt::CaseInsensitive) == 0)
            m_raw = OpensScript;
        else if (!closing && name.compare(u"style", Qt::CaseInsensitive) == 0)
            m_raw = OpensStyle;
        m_mode = InTag;
        m_afterEquals = false;
        m_i = k;
    }

    // From 'from' (the comment's start on its first line) up to "-->".
    void comment(int from, int searchFrom = -1)
    {
        const int end = find(u"-->", searchFrom < 0 ? from : searchFrom);
        if (end < 0) {
            add(from, m_n, Comment);
            m_mode = InComment;
            m_i = m_n;
            return;
        }
        add(from, end + 3, Comment);
        m_mode = InText;
        m_i = end + 3;
    }

    void declaration(int from)
    {
        const int end = int(m_line.indexOf(u'>', from));
        if (end < 0) {
            add(from, m_n, Tag);
            m_mode = InDeclaration;
            m_i = m_n;
            return;
        }
        add(from, end + 1, Tag);
        m_mode = InText;
        m_i = end + 1;
    }

    void tag()
    {
        while (m_i < m_n && isSpace(m_line[m_i]))
            ++m_i;
        if (m_i == m_n)
            return;
        const QChar c = m_line[m_i];
        if (c == u'>') {
            add(m_i, m_i + 1, Tag);
            ++m_i;
            m_mode = m_raw == OpensScript ? InScript : m_raw == OpensStyle ? InStyle : InText;
            m_raw = NoRaw;
        } else if (c == u'/' && m_i + 1 < m_n && m_line[m_i + 1] == u'>') {
            add(m_i, m_i + 2, Tag);
            m_i += 2;
            m_mode = InText;
            m_raw = NoRaw;
        } else if (c == u'<') {
            // A tag left open: the new one starts over, so a missing '>'
            // does not colour the rest of the page as attributes.
            m_mode = InText;
            m_raw = NoRaw;
        } else if (c == u'"' || c == u'\'') {
            m_afterEquals = false;
            quoted(m_i, c, m_i + 1);
        } else if (c == u'=') {
            m_afterEquals = true;
            ++m_i;
        } else {
            word();
        }
    }

    // An attribute name, or an unquoted value right after '='.
    void word()
    {
        int k = m_i;
        if (m_afterEquals) {
            while (k < m_n && !isSpace(m_line[k]) && m_line[k] != u'>')
                ++k;
            add(m_i, k, AttributeValue);
            m_afterEquals = false;
        } else {
            while (k < m_n && !isSpace(m_line[k]) && m_line[k] != u'=' && m_line[k] != u'>'
                   && m_line[k] != u'"' && m_line[k] != u'\'' && m_line[k] != u'<'
                   && !(m_line[k] == u'/' && k + 1 < m_n && m_line[k + 1] == u'>'))
                ++k;
            if (k == m_i)
                ++k;
            add(m_i, k, AttributeName);
        }
        m_i = k;
    }

    void quoted(int from, QChar quote, int searchFrom = -1)
    {
        const int end = int(m_line.indexOf(quote, searchFrom < 0 ? from : searchFrom));
        if (end < 0) {
            add(from, m_n, AttributeValue);
            m_mode = quote == u'"' ? InDoubleQuoted : InSingleQuoted;
            m_i = m_n;
            return;
        }
        add(from, end + 1, AttributeValue);
        m_mode = InTag;
        m_i = end + 1;
    }

    void rawText(int from, QStringView closingTag, Kind kind)
    {
        const int end = find(closingTag, from);
        if (end < 0) {
            add(from, m_n, kind);
            m_i = m_n;
            return;
        }
        add(from, end, kind);
        m_mode = InText;
        m_i = end;
    }

    QStringView m_line;
    int m_n;
    int m_i = 0;
    int m_mode;
    int m_raw;
    bool m_afterEquals = false;
    std::vector<Span> *m_spans;
};

} // namespace

int scanLine(QStringView line, int state, std::vector<Span> *spans)
{
    return Reader(line, state, spans).run();
}

Inside insideOf(int state)
{
    switch (modeOf(state)) {
    case InComment: return InsideComment;
    case InTag:
    case InDoubleQuoted:
    case InSingleQuoted: return InsideTag;
    case InDeclaration: return InsideDeclaration;
    case InScript: return InsideScript;
    case InStyle: return InsideStyle;
    default: return InsideText;
    }
}

} // namespace HtmlLexer
