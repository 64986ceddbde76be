// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteScan.h"

#include "text/CharsetGuess.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// Characters scanned between two looks at the flag.
constexpr qsizetype ChunkChars = qsizetype(1) << 20;

bool isBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

// The first line break at or after from, or the end of the text.
qsizetype breakFrom(QStringView text, qsizetype from)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    while (from < n && !isBreak(d[from]))
        ++from;
    return from;
}

// Where the line after the break at at begins (CR LF is one break).
qsizetype pastBreak(QStringView text, qsizetype at)
{
    if (at < text.size() && text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
        return at + 2;
    return at + 1;
}

bool raised(const std::atomic_bool *cancelled)
{
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

bool bounded(QStringView line, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    return (at == 0 || !TextScan::isWordChar(line[at - 1])) && (end >= line.size() || !TextScan::isWordChar(line[end]));
}

// A text needle: searched through the whole text a chunk at a time, each
// chunk ending at a line break, which no match crosses.
bool forEachText(QStringView text, const TextScan::Query &query, const std::atomic_bool *cancelled,
                 const SiteScan::Visit &visit)
{
    const QStringView needle(query.needle);
    SiteScan::LineCounter<char16_t> lines(text.utf16(), text.size());
    SiteScan::Match match;
    match.length = needle.size();
    match.lineEnd = -1;
    for (qsizetype from = 0; from < text.size();) {
        if (raised(cancelled))
            return false;
        const qsizetype chunkEnd = breakFrom(text, std::min(from + ChunkChars, text.size()));
        const QStringView chunk = text.first(chunkEnd);
        for (;;) {
            const qsizetype at = TextScan::indexIn(chunk, needle, from, query.matchCase, query.wholeWord);
            if (at < 0)
                break;
            lines.advanceTo(at);
            match.start = at;
            if (match.lineEnd < at) {
                match.line = lines.line();
                match.lineStart = lines.lineStart();
                match.lineEnd = breakFrom(text, at);
            }
            match.hit.position = int(at);
            match.hit.length = int(needle.size());
            visit(match);
            from = at + needle.size();
        }
        from = chunkEnd;
    }
    return true;
}

// A line as an expression sees it. Qt's expressions match nothing in a
// text that holds a lone surrogate, as the line of a UTF-8 page holds a
// stray byte: such a line is matched in a copy where each is U+FFFD (not a
// word character either), and while a match is handed on, the marks within
// its groups are back in the copy, which its groups read.
class ExpressionLine
{
public:
    QStringView matched(QStringView line)
    {
        m_strays.clear();
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
            else if (line[i].isSurrogate())
                m_strays.append({i, line[i]});
        }
        if (m_strays.isEmpty())
            return line;
        m_copy = line.toString();
        m_data = m_copy.data();
        for (const Stray &stray : m_strays)
            m_data[stray.at] = QChar::ReplacementCharacter;
        return m_copy;
    }

    // Puts the marks within m's groups back while visit runs.
    void visitWithMarks(const QRegularExpressionMatch &m, const std::function<void()> &visit)
    {
        if (m_strays.isEmpty())
            return visit();
        qsizetype from = m.capturedStart();
        qsizetype to = m.capturedEnd();
        for (int g = 1; g <= m.lastCapturedIndex(); ++g) {
            if (m.capturedStart(g) >= 0) {
                from = std::min(from, m.capturedStart(g));
                to = std::max(to, m.capturedEnd(g));
            }
        }
        const auto first = std::lower_bound(m_strays.begin(), m_strays.end(), from,
                                             [](const Stray &s, qsizetype at) { return s.at < at; });
        auto last = first;
        for (; last != m_strays.end() && last->at < to; ++last)
            m_data[last->at] = last->mark;
        visit();
        for (auto it = first; it != last; ++it)
            m_data[it->at] = QChar::ReplacementCharacter;
    }

private:
    struct Stray {
        qsizetype at;
        QChar mark;
    };
    QList<Stray> m_strays;
    QString m_copy;
    QChar *m_data = nullptr;
};

// An expression: matched on each line as on the editor's line, so that "^",
// "$" and "\s" mean what they mean there.
bool forEachExpression(QStringView text, const TextScan::Query &query, const std::atomic_bool *cancelled,
                       const SiteScan::Visit &visit, int *skippedLines)
{
    SiteScan::Match match;
    ExpressionLine seen;
    for (qsizetype lineStart = 0; lineStart <= text.size(); ++match.line) {
        const qsizetype lineEnd = breakFrom(text, lineStart);
        const QStringView line = seen.matched(text.sliced(lineStart, lineEnd - lineStart));
        match.lineStart = lineStart;
        match.lineEnd = lineEnd;
        for (qsizetype at = 0; at <= line.size();) {
            // Looked at before every match: one may take the whole match limit.
            if (raised(cancelled))
                return false;
            QRegularExpressionMatch m = query.expression.match(line, at);
            // Of a valid expression, a match that is not valid is one that
            // failed (Qt keeps a plain "no match" valid): its line is unknown.
            if (!m.isValid()) {
                if (skippedLines)
                    ++*skippedLines;
                break;
            }
            if (!m.hasMatch())
                break;
            if (m.capturedLength() == 0 || (query.wholeWord && !bounded(line, m.capturedStart(), m.capturedLength()))) {
                at = m.capturedStart() + 1;
                continue;
            }
            match.start = lineStart + m.capturedStart();
            match.length = m.capturedLength();
            at = m.capturedEnd();
            match.hit.position = int(match.start);
            match.hit.length = int(match.length);
            match.hit.match = std::move(m);
            seen.visitWithMarks(match.hit.match, [&] { visit(match); });
        }
        if (lineEnd >= text.size())
            break;
        lineStart = pastBreak(text, lineEnd);
    }
    return true;
}

} // namespace

bool SiteScan::isText(const QByteArray &bytes, qsizetype probeBytes)
{
    return !std::memchr(bytes.constData(), 0, size_t(std::min(bytes.size(), probeBytes)));
}

std::optional<SiteScan::Decoded> SiteScan::decode(const QByteArray &bytes, qsizetype probeBytes)
{
    if (!isText(bytes, probeBytes))
        return std::nullopt;
    Decoded decoded;
    decoded.codePage = CharsetGuess::forDocument(bytes).page;
    QByteArrayView content(bytes);
    if (decoded.codePage.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        decoded.skipped = CodePage::ByteOrderMark.size();
    decoded.text = decoded.codePage.decode(content.sliced(decoded.skipped));
    return decoded;
}

bool SiteScan::forEach(QStringView text, const TextScan::Query &query, const std::atomic_bool *cancelled,
                       const Visit &visit, int *skippedLines)
{
    if (!query.isValid() || query.needle.contains(u'\n') || query.needle.contains(u'\r'))
        return !raised(cancelled);
    return query.regex ? forEachExpression(text, query, cancelled, visit, skippedLines)
                       : forEachText(text, query, cancelled, visit);
}

bool SiteScan::hitsIn(const Decoded &decoded, const TextScan::Query &query, SitePage &page,
                      const std::atomic_bool *cancelled)
{
    page.codePage = decoded.codePage;
    page.setName = decoded.codePage.name();
    page.hits.clear();
    page.moreHits = 0;
    page.skippedLines = 0;
    const QStringView text(decoded.text);
    qsizetype lastLineStart = -1;
    QString lineText;
    return forEach(text, query, cancelled, [&](const Match &m) {
        if (page.hits.size() < SitePage::MaxHits && m.lineStart != lastLineStart) {
            lineText = text.sliced(m.lineStart, m.lineEnd - m.lineStart).toString();
            lastLineStart = m.lineStart;
        }
        addHit(page, SiteHit{m.line, int(m.start - m.lineStart), int(m.length), lineText});
    }, &page.skippedLines);
}

void SiteScan::addHit(SitePage &page, const SiteHit &hit)
{
    if (page.hits.size() < SitePage::MaxHits)
        page.hits.append(hit);
    else
        ++page.moreHits;
}

qsizetype SiteScan::byteLength(QStringView text, qsizetype from, qsizetype to, const CodePage &codePage)
{
    if (codePage.set() != CodePage::Set::Utf8)
        return to - from;
    qsizetype bytes = 0;
    const char16_t *d = text.utf16();
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = d[i];
        if (u < 0x80 || CodePage::strayByte(QChar(u)) >= 0) {
            bytes += 1;
        } else if (QChar::isHighSurrogate(u) && i + 1 < to && QChar::isLowSurrogate(d[i + 1])) {
            bytes += 4;
            ++i;
        } else {
            bytes += u < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}
