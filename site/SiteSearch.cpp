// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteSearch.h"

#include "files/FilePath.h"
#include "files/FileRead.h"
#include "site/SiteBytes.h"
#include "site/SiteFolder.h"
#include "site/SiteScan.h"
#include "text/CharsetGuess.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <vector>

namespace {

// File bytes in flight at once, in MiB: a few large pages read side by
// side hold their bytes and their text (twice as many bytes) each.
constexpr int BudgetMiB = 256;

struct FileOutcome {
    enum class Kind { NoHits, Hits, NotText, Failed, TooLarge };
    Kind kind = Kind::NoHits;
    SitePage page;
    QString message;
};

// One search's shared state: the outcomes wait here until every page
// before them is done, so that pages are handed on in the sorted order.
class Delivery
{
public:
    Delivery(int total, const std::function<void(const SitePage &)> &onPage,
             const std::function<void(int, int)> &onProgress)
        : m_outcomes(size_t(total)), m_onPage(onPage), m_onProgress(onProgress)
    {
    }

    void done(int index, FileOutcome outcome)
    {
        QMutexLocker lock(&m_mutex);
        count(outcome);
        m_outcomes[size_t(index)] = std::move(outcome);
        ++m_done;
        if (m_onProgress)
            m_onProgress(m_done, int(m_outcomes.size()));
        while (m_next < m_outcomes.size() && m_outcomes[m_next]) {
            if (m_outcomes[m_next]->kind == FileOutcome::Kind::Hits && m_onPage)
                m_onPage(m_outcomes[m_next]->page);
            m_outcomes[m_next].reset();
            ++m_next;
        }
    }

    SiteSummary summary()
    {
        QMutexLocker lock(&m_mutex);
        return m_summary;
    }

private:
    void count(const FileOutcome &outcome)
    {
        switch (outcome.kind) {
        case FileOutcome::Kind::Hits:
            if (!outcome.page.hits.isEmpty())
                ++m_summary.filesWithHits;
            m_summary.hits += int(outcome.page.hits.size()) + outcome.page.moreHits;
            m_summary.skippedLines += outcome.page.skippedLines;
            ++m_summary.filesSearched;
            break;
        case FileOutcome::Kind::NoHits:
            ++m_summary.filesSearched;
            break;
        case FileOutcome::Kind::NotText:
            ++m_summary.skippedNotText;
            break;
        case FileOutcome::Kind::TooLarge:
            ++m_summary.skippedTooLarge;
            [[fallthrough]];
        case FileOutcome::Kind::Failed:
            ++m_summary.failed;
            m_summary.failedPaths.append(outcome.page.path);
            m_summary.failedMessages.append(outcome.message);
            break;
        }
    }

    QMutex m_mutex;
    std::vector<std::optional<FileOutcome>> m_outcomes;
    size_t m_next = 0;
    int m_done = 0;
    SiteSummary m_summary;
    const std::function<void(const SitePage &)> &m_onPage;
    const std::function<void(int, int)> &m_onProgress;
};

// Takes as many MiB of the budget as the file has (at least one, at most
// the whole budget) for as long as it lives.
class BudgetShare
{
public:
    BudgetShare(QSemaphore &budget, qint64 bytes)
        : m_budget(budget), m_units(int(std::clamp<qint64>(bytes >> 20, 1, BudgetMiB)))
    {
        m_budget.acquire(m_units);
    }
    ~BudgetShare() { m_budget.release(m_units); }
    BudgetShare(const BudgetShare &) = delete;
    BudgetShare &operator=(const BudgetShare &) = delete;

private:
    QSemaphore &m_budget;
    int m_units;
};

// The hits of a text page's bytes: through its bytes for an ASCII needle,
// else through its whole text.
bool hitsOf(const QByteArray &bytes, const TextScan::Query &scan, SitePage &page, const std::atomic_bool *cancelled)
{
    if (SiteBytes::searchable(scan)) {
        const CodePage codePage = CharsetGuess::forDocument(bytes).page;
        const bool mark = codePage.byteOrderMark() && bytes.startsWith(CodePage::ByteOrderMark);
        const qsizetype skipped = mark ? CodePage::ByteOrderMark.size() : 0;
        return SiteBytes::hitsIn(bytes, codePage, skipped, scan, page, cancelled);
    }
    const std::optional<SiteScan::Decoded> decoded = SiteScan::decode(bytes, SiteSearch::TextProbeBytes);
    return decoded && SiteScan::hitsIn(*decoded, scan, page, cancelled);
}

// Reads and searches one file; nothing when the flag was raised inside it.
std::optional<FileOutcome> searchFile(const QString &path, const TextScan::Query &scan, QSemaphore &budget,
                                      const std::atomic_bool &cancelled)
{
    FileOutcome outcome;
    outcome.page.path = path;
    const BudgetShare share(budget, DiskState::ofPath(FilePath::toBytes(path)).size);
    DiskState opened;
    const FileResult<QByteArray> bytes = FileRead::regularFile(path, SiteSearch::MaxFileBytes, &opened);
    if (!bytes.ok()) {
        outcome.kind = bytes.error().cause == FileError::Cause::TooLarge ? FileOutcome::Kind::TooLarge
                                                                        : FileOutcome::Kind::Failed;
        outcome.message = bytes.error().message();
        return outcome;
    }
    if (!SiteScan::isText(bytes.value(), SiteSearch::TextProbeBytes)) {
        outcome.kind = FileOutcome::Kind::NotText;
        return outcome;
    }
    if (!hitsOf(bytes.value(), scan, outcome.page, &cancelled))
        return std::nullopt;
    // A page whose lines an expression gave up on is shown even without
    // hits, so that its heading says so.
    if (outcome.page.hits.isEmpty() && outcome.page.skippedLines == 0)
        return outcome;
    outcome.kind = FileOutcome::Kind::Hits;
    outcome.page.disk = opened;
    outcome.page.disk.size = bytes.value().size();
    outcome.page.disk.hash = ContentHash::of(bytes.value());
    return outcome;
}

SiteSummary searchAll(const QStringList &pages, const SiteQuery &query, const std::atomic_bool &cancelled,
                      const std::function<void(const SitePage &)> &onPage,
                      const std::function<void(int done, int total)> &onProgress)
{
    Delivery delivery(int(pages.size()), onPage, onProgress);
    QSemaphore budget(BudgetMiB);
    std::atomic_int next{0};
    QThreadPool pool;
    const int workers = std::max(1, std::min(QThread::idealThreadCount(), int(pages.size())));
    pool.setMaxThreadCount(workers);
    for (int w = 0; w < workers; ++w) {
        pool.start([&] {
            // An expression of its own: QRegularExpression is reentrant, not
            // thread-safe.
            const TextScan::Query scan = query.scanQuery();
            for (int i = next++; i < pages.size() && !cancelled.load(); i = next++) {
                std::optional<FileOutcome> outcome = searchFile(pages[i], scan, budget, cancelled);
                if (!outcome)
                    return;
                delivery.done(i, std::move(*outcome));
            }
        });
    }
    pool.waitForDone();
    return delivery.summary();
}

} // namespace

QStringList SiteSearch::pagesUnder(const SiteQuery &query)
{
    return SiteFolder::files(query.folder, query.patterns, query.subfolders).files;
}

bool SiteSearch::searchBytes(const QByteArray &bytes, const SiteQuery &query, SitePage &page,
                             const std::atomic_bool *cancelled)
{
    if (!SiteScan::isText(bytes, TextProbeBytes))
        return false;
    hitsOf(bytes, query.scanQuery(), page, cancelled);
    return true;
}

SiteSummary SiteSearch::run(const SiteQuery &query, const std::atomic_bool &cancelled,
                            const std::function<void(const SitePage &)> &onPage,
                            const std::function<void(int done, int total)> &onProgress)
{
    const SiteFolder::Listing listing = SiteFolder::files(query.folder, query.patterns, query.subfolders);
    const QStringList &pages = listing.files;
    SiteSummary summary;
    if (query.isValid() && !pages.isEmpty())
        summary = searchAll(pages, query, cancelled, onPage, onProgress);
    summary.failed += int(listing.unreadFolders.size());
    summary.failedPaths += listing.unreadFolders;
    summary.failedMessages += listing.unreadMessages;
    summary.cancelled = cancelled.load();
    return summary;
}
