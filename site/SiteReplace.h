// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileResult.h"
#include "files/FileSave.h"
#include "site/SiteHit.h"
#include "site/SiteQuery.h"
#include "text/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// Replacing in pages on disk: only the bytes of the matches change, the
// replacement written in each page's own set; every written page's old
// bytes are kept first, so that the whole replace can be undone.
namespace SiteReplace {

// A changed line's text before and after (as the editor would show it).
struct Change {
    int line = 0;
    QString before;
    QString after;
};

// What replacing would do to one page, from the file on disk now; its disk
// state (with the hash) is kept for the write. A file that is not text
// comes back with no hits. changes gets the first SitePage::MaxHits
// changed lines.
FileResult<SitePage> preview(const QString &path, const SiteQuery &query, QList<Change> *changes = nullptr);

// The page's bytes with only the matches' bytes changed, the replacement in
// codePage (a character the set lacks as "&#N;"); the number of
// replacements in count.
QByteArray rewritten(const QByteArray &bytes, const CodePage &codePage, const SiteQuery &query, int *count = nullptr);

struct Outcome {
    enum class Kind { Written, Skipped, Failed, Cancelled };
    Kind kind = Kind::Failed;
    QString path;
    QString reason; // Polish, naming the file; empty for a written page
    int count = 0; // replacements written (or put back)
};

// Writes one previewed page through the program's save when the file is
// still what page.disk says (size and hash), else skips it; first keeps
// the old bytes in undoFolder (created when missing) and notes the page in
// its record. journal is handed to the save (a save in place notes itself).
// A raised cancelled flag (checked before every match) leaves the page as
// it is, Cancelled; once its old bytes are being kept, it is written whole.
Outcome write(const SitePage &page, const SiteQuery &query, const QString &undoFolder,
              const FileSave::Journal *journal = nullptr, const std::atomic_bool *cancelled = nullptr);

// Writes pages in order, progress(done, total) after each; once cancelled
// is raised, the pages not begun come back Cancelled, unchanged on disk.
using Progress = std::function<void(int done, int total)>;
QList<Outcome> writeAll(const QList<SitePage> &pages, const SiteQuery &query, const QString &undoFolder,
                        const FileSave::Journal *journal, const std::atomic_bool &cancelled,
                        const Progress &progress = {});

// Puts back every page noted in undoFolder's record, the last written
// first, unless the page changed since it was written; one Outcome per page.
QList<Outcome> undo(const QString &undoFolder, const FileSave::Journal *journal = nullptr);

} // namespace SiteReplace
