// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "text/CodePage.h"
#include "text/TextScan.h"

#include <QByteArray>

#include <atomic>

// The quick way through a page for a needle that holds a run of ASCII
// characters: the page's bytes are searched for the run as they are, and
// only the lines that hold it are decoded and searched as the editor
// searches a line. Every match of the needle in the text holds the run's
// bytes: ASCII characters are single bytes in each set, and no other
// character folds into ASCII.
namespace SiteBytes {

// The bytes looked for: the needle's longest run of ASCII characters, when
// the needle is a text (not an expression) without line breaks and the run
// is long enough to pass over most lines, or the whole needle is ASCII;
// else nothing, and the page is searched through its whole text.
QByteArray probe(const TextScan::Query &query);
inline bool searchable(const TextScan::Query &query)
{
    return !probe(query).isEmpty();
}

// Fills page's set and hits from bytes read in codePage, the first skipped
// bytes (a byte order mark) left out; false when the flag was raised.
bool hitsIn(const QByteArray &bytes, const CodePage &codePage, qsizetype skipped, const TextScan::Query &query,
            SitePage &page, const std::atomic_bool *cancelled);

} // namespace SiteBytes
