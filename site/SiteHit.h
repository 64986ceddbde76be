// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"
#include "text/CodePage.h"

#include <QList>
#include <QString>
#include <QStringList>

// One match in a page: 0-based line and column, and length, in characters
// of the decoded line; lineText is the whole line without its break (the
// hits of one line share its text).
struct SiteHit {
    int line = 0;
    int column = 0;
    int length = 0;
    QString lineText;
};

// A page with its matches, read in its own character set.
struct SitePage {
    // At most this many hits are listed; the rest are counted in moreHits.
    static constexpr int MaxHits = 10000;

    QString path; // as FilePath holds it (a name's stray bytes kept)
    QString setName; // as the status bar names the set ("ISO-8859-2")
    CodePage codePage; // the set the page was read in, as opening it would choose
    QList<SiteHit> hits;
    int moreHits = 0;
    // Lines an expression gave up on (PCRE2's match limit): their hits are unknown.
    int skippedLines = 0;
    DiskState disk; // the file as read, with the size and hash of its bytes
};

// What a whole search came to.
struct SiteSummary {
    int filesSearched = 0; // read and searched (text pages)
    int filesWithHits = 0;
    int hits = 0;
    int skippedLines = 0; // lines an expression gave up on, in all pages
    int skippedNotText = 0; // a NUL byte among the first bytes
    int skippedTooLarge = 0; // larger than SiteSearch::MaxFileBytes (counted in failed too)
    int failed = 0; // could not be read
    QStringList failedPaths;
    QStringList failedMessages; // one Polish message per failed path, naming it
    bool cancelled = false;
};
