// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "text/CodePage.h"
#include "text/TextScan.h"

#include <QByteArray>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

// A page's bytes as the editor would hold them, and the matches of a query
// in them, line by line as the editor's Replace finds them.
namespace SiteScan {

// A page's text in the set that opening it would choose.
struct Decoded {
    CodePage codePage;
    QString text; // line breaks as the file has them
    qsizetype skipped = 0; // bytes in front of the text: the byte order mark
};

// Bytes that are not text hold a NUL among their first probeBytes.
bool isText(const QByteArray &bytes, qsizetype probeBytes);
// Nothing for bytes that are not text.
std::optional<Decoded> decode(const QByteArray &bytes, qsizetype probeBytes);

struct Match {
    qsizetype start = 0; // in the whole text
    qsizetype length = 0;
    int line = 0;
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // where its break begins
    TextScan::Hit hit; // for an expression, its groups (position is start)
};

using Visit = std::function<void(const Match &)>;

// Calls visit for each match in order; matches do not overlap and lie
// within one line (a line ends at CR LF, CR or LF). Returns false when the
// flag was raised before the end. A line where an expression gave up (a
// failed match, as PCRE2's match limit ends one) is left there and counted
// in skippedLines.
bool forEach(QStringView text, const TextScan::Query &query, const std::atomic_bool *cancelled, const Visit &visit,
             int *skippedLines = nullptr);

// Fills page's set, hits and skipped lines from the text; false when the flag was raised.
bool hitsIn(const Decoded &decoded, const TextScan::Query &query, SitePage &page, const std::atomic_bool *cancelled);

// Lists hit in page, or counts it past SitePage::MaxHits.
void addHit(SitePage &page, const SiteHit &hit);

// The line that holds each match, the matches taken in order: a line ends
// at CR LF, CR or LF, in a page's bytes as in its text.
template <class Char>
class LineCounter
{
public:
    LineCounter(const Char *data, qsizetype size, qsizetype start = 0)
        : m_data(data), m_size(size), m_scanned(start), m_lineStart(start)
    {
    }

    // Moves on to the line that holds position at.
    void advanceTo(qsizetype at)
    {
        for (qsizetype i = m_scanned; i < at; ++i) {
            const Char c = m_data[i];
            if (c == Char('\n') || (c == Char('\r') && !(i + 1 < m_size && m_data[i + 1] == Char('\n')))) {
                ++m_line;
                m_lineStart = i + 1;
            }
        }
        m_scanned = std::max(m_scanned, at);
    }
    int line() const { return m_line; }
    qsizetype lineStart() const { return m_lineStart; }

private:
    const Char *m_data;
    qsizetype m_size;
    qsizetype m_scanned;
    qsizetype m_lineStart;
    int m_line = 0;
};

// How many bytes of the page the characters text[from, to) were read from.
qsizetype byteLength(QStringView text, qsizetype from, qsizetype to, const CodePage &codePage);

} // namespace SiteScan
