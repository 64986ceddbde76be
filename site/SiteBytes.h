// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "text/CodePage.h"
#include "text/TextScan.h"

#include <QByteArray>

#include <atomic>

// The quick way through a page for a needle of ASCII characters: its bytes
// are searched as they are, and only the lines that hold the needle's
// bytes are decoded and searched as the editor searches a line. Every
// match of such a needle in the text is a match of its bytes: ASCII
// characters are single bytes in each set, and no other character folds
// into ASCII.
namespace SiteBytes {

// A text, not an expression, of ASCII characters other than line breaks.
bool searchable(const TextScan::Query &query);

// Fills page's set and hits from bytes read in codePage, the first skipped
// bytes (a byte order mark) left out; false when the flag was raised.
bool hitsIn(const QByteArray &bytes, const CodePage &codePage, qsizetype skipped, const TextScan::Query &query,
            SitePage &page, const std::atomic_bool *cancelled);

} // namespace SiteBytes
