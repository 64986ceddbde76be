// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "site/SiteQuery.h"

#include <QStringList>

#include <atomic>
#include <functional>

// Searching every page of a folder, each read in its own character set, on
// a pool of threads (at most one per core). Needs no widget.
namespace SiteSearch {

// Larger files are skipped and counted.
constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
// A file with a NUL byte among its first bytes is not a page.
constexpr qsizetype TextProbeBytes = 8 * 1024;

// The files under query.folder whose names match one of query.patterns
// (letter case ignored), in subfolders when asked, sorted; a file reached
// by two names (links) once; folder links are followed, loops are not.
QStringList pagesUnder(const SiteQuery &query);

// Searches the pages of pagesUnder. onPage gets each page that has hits, in
// the sorted order, as soon as it and the pages before it are done;
// onProgress (either may be empty) gets the files done so far and their
// number. Both are called from worker threads, never two at once. The
// flag is read between files and within a large one.
SiteSummary run(const SiteQuery &query, const std::atomic_bool &cancelled,
                const std::function<void(const SitePage &)> &onPage,
                const std::function<void(int done, int total)> &onProgress);

// The hits of one page's bytes (its set as opening it would choose, the
// byte order mark left out); false when the bytes are not text.
bool searchBytes(const QByteArray &bytes, const SiteQuery &query, SitePage &page,
                 const std::atomic_bool *cancelled = nullptr);

} // namespace SiteSearch
