// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteBytes.h"

#include "site/SiteScan.h"
#include "text/AsciiCase.h"

#include <algorithm>
#include <functional>

namespace {

struct LowerHash {
    size_t operator()(char c) const { return size_t(uchar(AsciiCase::lower(c))); }
};

struct SameLower {
    bool operator()(char a, char b) const { return AsciiCase::lower(a) == AsciiCase::lower(b); }
};

// A shorter run of a needle that holds other characters would stop at
// nearly every line.
constexpr qsizetype MinRun = 3;

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Where the needle's bytes stand next, from from on, or -1.
class ByteFinder
{
public:
    ByteFinder(const QByteArray &bytes, const QByteArray &needle, bool matchCase)
        : m_bytes(bytes), m_needle(needle), m_matchCase(matchCase),
          m_searcher(needle.cbegin(), needle.cend(), LowerHash(), SameLower())
    {
    }

    qsizetype next(qsizetype from) const
    {
        if (m_matchCase)
            return m_bytes.indexOf(m_needle, from);
        const char *end = m_bytes.cend();
        const char *at = std::search(m_bytes.cbegin() + from, end, m_searcher);
        return at == end ? -1 : at - m_bytes.cbegin();
    }

private:
    const QByteArray &m_bytes;
    const QByteArray &m_needle;
    bool m_matchCase;
    std::boyer_moore_horspool_searcher<QByteArray::const_iterator, LowerHash, SameLower> m_searcher;
};

} // namespace

QByteArray SiteBytes::probe(const TextScan::Query &query)
{
    if (query.regex || !query.isValid() || query.needle.contains(u'\n') || query.needle.contains(u'\r'))
        return {};
    qsizetype bestFrom = 0;
    qsizetype bestLength = 0;
    for (qsizetype from = 0; from < query.needle.size();) {
        qsizetype to = from;
        while (to < query.needle.size() && query.needle[to].unicode() < 0x80)
            ++to;
        if (to - from > bestLength) {
            bestFrom = from;
            bestLength = to - from;
        }
        from = to + 1;
    }
    if (bestLength < std::min<qsizetype>(MinRun, query.needle.size()))
        return {};
    return query.needle.mid(bestFrom, bestLength).toLatin1();
}

bool SiteBytes::hitsIn(const QByteArray &bytes, const CodePage &codePage, qsizetype skipped,
                       const TextScan::Query &query, SitePage &page, const std::atomic_bool *cancelled)
{
    page.codePage = codePage;
    page.setName = codePage.name();
    page.hits.clear();
    page.moreHits = 0;
    const QByteArray run = probe(query);
    const ByteFinder finder(bytes, run, query.matchCase);
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    SiteScan::LineCounter<char> lines(d, n, skipped);
    for (qsizetype from = skipped; from < n;) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return false;
        const qsizetype at = finder.next(from);
        if (at < 0)
            break;
        qsizetype lineStart = at;
        while (lineStart > from && !isBreak(d[lineStart - 1]))
            --lineStart;
        qsizetype lineEnd = at + run.size();
        while (lineEnd < n && !isBreak(d[lineEnd]))
            ++lineEnd;
        lines.advanceTo(lineStart);
        // A line's bytes decode to that line's characters: no character's
        // bytes hold a CR or LF.
        const QString line = codePage.decode(QByteArrayView(d + lineStart, lineEnd - lineStart));
        const qsizetype length = query.needle.size();
        for (qsizetype column = TextScan::indexIn(line, query.needle, 0, query.matchCase, query.wholeWord); column >= 0;
             column = TextScan::indexIn(line, query.needle, column + length, query.matchCase, query.wholeWord))
            SiteScan::addHit(page, SiteHit{lines.line(), int(column), int(length), line});
        from = lineEnd;
    }
    return true;
}
