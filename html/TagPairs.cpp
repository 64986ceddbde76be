// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/TagPairs.h"

#include "html/HtmlLexer.h"
#include "html/OpenElement.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace TagPairs {
namespace {

bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool oneOf(QStringView name, std::initializer_list<QStringView> names)
{
    for (QStringView n : names) {
        if (same(name, n))
            return true;
    }
    return false;
}

// The lexer's name characters: a Tag piece holds '<', '/', the name, '>'.
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == ':'
           || u == '_' || u == '.';
}

// A start tag of start ends an open element whose end tag may be left out
// (an LI before the next LI, a P before a DIV).
bool endsOmitted(QStringView open, QStringView start)
{
    if (same(open, u"li"))
        return same(start, u"li");
    if (oneOf(open, {u"dt", u"dd"}))
        return oneOf(start, {u"dt", u"dd"});
    if (oneOf(open, {u"td", u"th"}))
        return oneOf(start, {u"td", u"th", u"tr", u"tbody", u"thead", u"tfoot"});
    if (same(open, u"tr"))
        return oneOf(start, {u"tr", u"tbody", u"thead", u"tfoot"});
    if (oneOf(open, {u"thead", u"tbody", u"tfoot"}))
        return oneOf(start, {u"thead", u"tbody", u"tfoot"});
    if (same(open, u"option"))
        return oneOf(start, {u"option", u"optgroup"});
    if (same(open, u"optgroup"))
        return same(start, u"optgroup");
    if (same(open, u"colgroup"))
        return oneOf(start, {u"colgroup", u"caption", u"thead", u"tbody", u"tfoot", u"tr"});
    if (same(open, u"head"))
        return oneOf(start, {u"body", u"frameset"});
    if (oneOf(open, {u"rb", u"rt", u"rp", u"rtc"}))
        return oneOf(start, {u"rb", u"rt", u"rp", u"rtc"});
    if (same(open, u"p"))
        return oneOf(start, {u"p", u"div", u"ul", u"ol", u"dl", u"table", u"pre", u"blockquote", u"form",
                             u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"hr", u"address", u"center", u"dir",
                             u"menu", u"fieldset", u"section", u"article", u"aside", u"nav", u"header",
                             u"footer", u"main", u"figure", u"figcaption", u"details", u"hgroup"});
    return false;
}

// One line's tags as the lexer's Tag pieces show them.
struct LineTag {
    int start = -1; // its '<'
    int end = -1;   // behind its '>'; -1: the tag goes on past the line
    bool closing = false;
    bool selfClosed = false;
    QString name;
};

struct LineScan {
    std::vector<LineTag> tags; // the tags that start on the line, in order
    // A tag begun above ends here, behind pendingEnd, or the whole line lies
    // inside it; else a tag begun above was never finished.
    int pendingEnd = -1;
    bool pendingSelfClosed = false;
    bool pendingGoesOn = false;
    int endState = HtmlLexer::TextState;
};

LineScan scanTags(const QString &text, int state)
{
    LineScan scan;
    std::vector<HtmlLexer::Span> spans;
    scan.endState = HtmlLexer::scanLine(text, state, &spans);
    const int n = int(text.size());
    enum { Outside, Pending, Open, Declaration } where = Outside;
    if (HtmlLexer::insideOf(state) == HtmlLexer::InsideTag)
        where = Pending;
    else if (HtmlLexer::insideOf(state) == HtmlLexer::InsideDeclaration)
        where = Declaration;
    for (const HtmlLexer::Span &span : spans) {
        if (span.kind != HtmlLexer::Tag)
            continue;
        const int pieceEnd = span.start + span.length;
        int i = span.start;
        while (i < pieceEnd) {
            const QChar c = text[i];
            if (where == Declaration) {
                if (c == u'>')
                    where = Outside;
                ++i;
            } else if (c == u'<') {
                // A tag left without its '>' is no tag.
                if (where == Open)
                    scan.tags.pop_back();
                where = Outside;
                if (i + 1 < n && (text[i + 1] == u'!' || text[i + 1] == u'?')) {
                    where = Declaration;
                    i += 2;
                    continue;
                }
                LineTag tag;
                tag.start = i;
                int k = i + 1;
                if (k < pieceEnd && text[k] == u'/') {
                    tag.closing = true;
                    ++k;
                }
                const int nameStart = k;
                while (k < pieceEnd && isNameChar(text[k]))
                    ++k;
                tag.name = text.mid(nameStart, k - nameStart);
                scan.tags.push_back(std::move(tag));
                where = Open;
                i = k;
            } else if (c == u'>' || (c == u'/' && i + 1 < n && text[i + 1] == u'>')) {
                const int end = c == u'>' ? i + 1 : i + 2;
                const bool self = c == u'/';
                if (where == Open) {
                    scan.tags.back().end = end;
                    scan.tags.back().selfClosed = self;
                } else if (where == Pending) {
                    scan.pendingEnd = end;
                    scan.pendingSelfClosed = self;
                }
                where = Outside;
                i = end;
            } else {
                ++i;
            }
        }
    }
    const bool endsInTag = HtmlLexer::insideOf(scan.endState) == HtmlLexer::InsideTag;
    if (where == Open && !endsInTag)
        scan.tags.pop_back();
    if (where == Pending && endsInTag)
        scan.pendingGoesOn = true;
    return scan;
}

// The lines read so far, with what reading them cost against the bound.
class Page
{
public:
    explicit Page(Lines &lines) : m_lines(lines), m_count(lines.count()) {}

    int count() const { return m_count; }

    // The tags of line; null past the bound.
    const LineScan *scan(int line)
    {
        if (const auto it = m_scans.find(line); it != m_scans.end())
            return &it->second;
        const int state = stateAt(line);
        if (state < 0)
            return nullptr;
        if (m_lines.length(line) > LongestLine)
            return nullptr;
        const QString text = m_lines.text(line);
        if (!spend(text.size()))
            return nullptr;
        LineScan scan = scanTags(text, state);
        m_states.insert(line + 1, scan.endState);
        return &m_scans.emplace(line, std::move(scan)).first->second;
    }

private:
    bool spend(qsizetype characters)
    {
        ++m_linesRead;
        m_charactersRead += characters;
        return m_linesRead <= MostLines && m_charactersRead <= MostCharacters && characters <= LongestLine;
    }

    // The lexer's state at the start of line: given, read before, or read
    // now from the nearest line above whose state is known; -1 past the
    // bound.
    int stateAt(int line)
    {
        if (line == 0)
            return HtmlLexer::TextState;
        if (const auto it = m_states.constFind(line); it != m_states.cend())
            return it.value();
        if (const int given = m_lines.startState(line); given >= 0)
            return given;
        int from = line - 1;
        int state = -1;
        for (; from > 0 && state < 0; --from) {
            if (line - from > MostLines)
                return -1;
            if (const auto it = m_states.constFind(from); it != m_states.cend())
                state = it.value();
            else
                state = m_lines.startState(from);
        }
        // The loop stepped one above the line it found.
        from = state < 0 ? 0 : from + 1;
        if (state < 0)
            state = HtmlLexer::TextState;
        for (int i = from; i < line; ++i) {
            if (m_lines.length(i) > LongestLine)
                return -1;
            const QString text = m_lines.text(i);
            if (!spend(text.size()))
                return -1;
            state = HtmlLexer::scanLine(text, state);
            m_states.insert(i + 1, state);
        }
        return state;
    }

    Lines &m_lines;
    const int m_count;
    int m_linesRead = 0;
    qint64 m_charactersRead = 0;
    QHash<int, int> m_states;
    std::unordered_map<int, LineScan> m_scans;
};

struct Tag {
    Place place;
    QString name;
    bool closing = false;
    bool selfClosed = false;
};

enum class Step { Got, Unfinished, End, GaveUp };

// Where a tag stands in the scans: its line and its index there.
struct Spot {
    int line = 0;
    int index = 0;
};

// The tag at spot, with its end found below when it goes on past its line;
// next is where reading goes on behind it.
Step complete(Page &page, Spot spot, Tag &tag, Spot &next)
{
    const LineScan *scan = page.scan(spot.line);
    if (!scan)
        return Step::GaveUp;
    const LineTag &t = scan->tags[size_t(spot.index)];
    tag = {Place{spot.line, t.start, spot.line, t.end}, t.name, t.closing, t.selfClosed};
    next = {spot.line, spot.index + 1};
    if (t.end >= 0)
        return Step::Got;
    for (int line = spot.line + 1; line < page.count(); ++line) {
        const LineScan *below = page.scan(line);
        if (!below)
            return Step::GaveUp;
        if (below->pendingGoesOn)
            continue;
        next = {line, 0};
        if (below->pendingEnd < 0)
            return Step::Unfinished;
        tag.place.endLine = line;
        tag.place.endColumn = below->pendingEnd;
        tag.selfClosed = below->pendingSelfClosed;
        return Step::Got;
    }
    return Step::Unfinished;
}

// The tags from a spot on, down the page.
class Forward
{
public:
    Forward(Page &page, Spot from) : m_page(page), m_at(from) {}

    Step next(Tag &tag)
    {
        for (;;) {
            const LineScan *scan = m_page.scan(m_at.line);
            if (!scan)
                return Step::GaveUp;
            if (size_t(m_at.index) < scan->tags.size()) {
                const Step step = complete(m_page, m_at, tag, m_at);
                if (step != Step::Unfinished)
                    return step;
                continue;
            }
            if (++m_at.line >= m_page.count())
                return Step::End;
            m_at.index = 0;
        }
    }

private:
    Page &m_page;
    Spot m_at;
};

// The tags before a spot, up the page, the nearest first.
class Backward
{
public:
    Backward(Page &page, Spot before) : m_page(page), m_at(before) {}

    Step next(Tag &tag)
    {
        for (;;) {
            const LineScan *scan = m_page.scan(m_at.line);
            if (!scan)
                return Step::GaveUp;
            while (m_at.index > 0) {
                const LineTag &t = scan->tags[size_t(--m_at.index)];
                tag = {Place{m_at.line, t.start, m_at.line, t.end}, t.name, t.closing, t.selfClosed};
                if (t.end >= 0)
                    return Step::Got;
                if (m_carry.line < 0)
                    continue; // never finished
                tag.place.endLine = m_carry.line;
                tag.place.endColumn = m_carry.index;
                tag.selfClosed = m_carrySelfClosed;
                return Step::Got;
            }
            // What ends on this line of a tag begun above it.
            if (scan->pendingEnd >= 0) {
                m_carry = {m_at.line, scan->pendingEnd};
                m_carrySelfClosed = scan->pendingSelfClosed;
            } else if (!scan->pendingGoesOn) {
                m_carry = {-1, 0};
            }
            if (m_at.line == 0)
                return Step::End;
            const LineScan *above = m_page.scan(--m_at.line);
            if (!above)
                return Step::GaveUp;
            m_at.index = int(above->tags.size());
        }
    }

private:
    Page &m_page;
    Spot m_at;
    Spot m_carry{-1, 0};
    bool m_carrySelfClosed = false;
};

// The spot of the tag the caret stands in; false when it stands in none.
bool caretSpot(Page &page, int line, int column, Spot &spot, bool &gaveUp)
{
    const LineScan *scan = page.scan(line);
    if (!scan) {
        gaveUp = true;
        return false;
    }
    int behind = -1;
    for (size_t i = 0; i < scan->tags.size(); ++i) {
        const LineTag &t = scan->tags[i];
        if (column < t.start)
            break;
        if (t.end < 0 || column < t.end) {
            spot = {line, int(i)};
            return true;
        }
        if (column == t.end)
            behind = int(i);
    }
    const bool inPending = scan->pendingGoesOn || (scan->pendingEnd >= 0 && column < scan->pendingEnd)
                           || (behind < 0 && column == scan->pendingEnd);
    if (!inPending) {
        spot = {line, behind};
        return behind >= 0;
    }
    // The tag began on a line above: the last tag of the nearest line above
    // that does not lie inside it.
    for (int above = line - 1; above >= 0; --above) {
        const LineScan *s = page.scan(above);
        if (!s) {
            gaveUp = true;
            return false;
        }
        if (s->pendingGoesOn && s->tags.empty())
            continue;
        if (s->tags.empty())
            return false;
        spot = {above, int(s->tags.size()) - 1};
        return true;
    }
    return false;
}

Result::Kind fromEnd(Step step, bool omissible)
{
    if (step == Step::GaveUp)
        return Result::Unknown;
    return omissible ? Result::NoPartner : Result::Unmatched;
}

// The end tag of a start tag, counting the same element's nesting; an
// element whose end may be left out ends without one where the next
// sibling starts or an enclosing element ends.
Result::Kind endTagOf(Forward &tags, const QString &name, bool omissible, Place &partner)
{
    int depth = 1;
    std::vector<QString> opened; // elements started inside, for an omissible end
    qsizetype firm = 0;          // of those, the ones whose end may not be left out
    Tag tag;
    for (;;) {
        const Step step = tags.next(tag);
        if (step != Step::Got)
            return fromEnd(step, omissible);
        if (tag.name.isEmpty() || (!tag.closing && (tag.selfClosed || OpenElement::isVoid(tag.name))))
            continue;
        if (!omissible) {
            if (!same(tag.name, name))
                continue;
            depth += tag.closing ? -1 : 1;
            if (depth == 0) {
                partner = tag.place;
                return Result::Found;
            }
            continue;
        }
        if (!tag.closing) {
            if (firm == 0 && endsOmitted(name, tag.name))
                return Result::NoPartner;
            firm += mayOmitEnd(tag.name) ? 0 : 1;
            opened.push_back(tag.name);
            continue;
        }
        auto open = opened.end();
        while (open != opened.begin() && !same(*(open - 1), tag.name))
            --open;
        if (open != opened.begin()) {
            firm -= std::count_if(open - 1, opened.end(), [](const QString &n) { return !mayOmitEnd(n); });
            opened.erase(open - 1, opened.end());
            continue;
        }
        if (!same(tag.name, name))
            return Result::NoPartner;
        partner = tag.place;
        return Result::Found;
    }
}

// The start tag of an end tag, going up the page.
Result::Kind startTagOf(Backward &tags, const QString &name, bool omissible, Place &partner)
{
    int depth = 1;
    std::vector<QString> closed; // end tags met inside, for an omissible end
    QHash<QString, int> closedNames; // how many of closed bear each name, case-folded
    Tag tag;
    for (;;) {
        const Step step = tags.next(tag);
        if (step != Step::Got)
            return step == Step::GaveUp ? Result::Unknown : Result::Unmatched;
        if (tag.name.isEmpty() || (!tag.closing && (tag.selfClosed || OpenElement::isVoid(tag.name))))
            continue;
        if (!omissible) {
            if (!same(tag.name, name))
                continue;
            depth += tag.closing ? 1 : -1;
            if (depth == 0) {
                partner = tag.place;
                return Result::Found;
            }
            continue;
        }
        if (tag.closing) {
            closed.push_back(tag.name);
            ++closedNames[tag.name.toCaseFolded()];
            continue;
        }
        if (closed.empty()) {
            if (same(tag.name, name)) {
                partner = tag.place;
                return Result::Found;
            }
            continue; // left open inside the element
        }
        // The start of an end tag met: that element and those left open
        // inside it are done with.
        // Known first by the count: a start tag without an end tag inside
        // must not go through the whole list.
        if (closedNames.value(tag.name.toCaseFolded()) == 0)
            continue;
        auto end = closed.end();
        while (end != closed.begin() && !same(*(end - 1), tag.name))
            --end;
        if (end == closed.begin())
            continue;
        for (auto gone = end - 1; gone != closed.end(); ++gone)
            --closedNames[gone->toCaseFolded()];
        closed.erase(end - 1, closed.end());
    }
}

} // namespace

bool mayOmitEnd(QStringView name)
{
    return oneOf(name, {u"p", u"li", u"td", u"th", u"tr", u"option", u"dt", u"dd", u"thead", u"tbody", u"tfoot",
                        u"colgroup", u"html", u"head", u"body", u"optgroup", u"rb", u"rt", u"rp", u"rtc"});
}

Result find(Lines &lines, int line, int column)
{
    Result result;
    if (line < 0 || line >= lines.count())
        return result;
    Page page(lines);
    Spot spot;
    bool gaveUp = false;
    if (!caretSpot(page, line, column, spot, gaveUp)) {
        result.kind = gaveUp ? Result::Unknown : Result::NotInTag;
        return result;
    }
    Tag tag;
    Spot next;
    const Step step = complete(page, spot, tag, next);
    if (step != Step::Got) {
        result.kind = step == Step::GaveUp ? Result::Unknown : Result::NotInTag;
        return result;
    }
    result.tag = tag.place;
    result.name = tag.name;
    if (tag.name.isEmpty() || tag.selfClosed || OpenElement::isVoid(tag.name)) {
        result.kind = Result::NoPartner;
        return result;
    }
    const bool omissible = mayOmitEnd(tag.name);
    if (tag.closing) {
        Backward up(page, spot);
        result.kind = startTagOf(up, tag.name, omissible, result.partner);
    } else {
        Forward down(page, next);
        result.kind = endTagOf(down, tag.name, omissible, result.partner);
    }
    if (result.kind == Result::Unknown)
        result.tag = {};
    return result;
}

} // namespace TagPairs
