// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "site/SiteQuery.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

// A search across a folder on a thread of its own. What the library hands
// over from its workers is gathered and handed on in the window's thread a
// few milliseconds at a time, so the window answers keys however fast the
// pages come. A new start or a cancel drops what the run before still had.
class SiteSearchRun : public QObject
{
    Q_OBJECT
public:
    explicit SiteSearchRun(QObject *parent = nullptr);
    // Cancels a running search and waits for its thread.
    ~SiteSearchRun() override;

    void start(const SiteQuery &query);
    void cancel();
    bool isRunning() const { return m_running; }
    const SiteQuery &query() const { return m_query; }

signals:
    void pageFound(const SitePage &page);
    void progressed(int done, int total);
    // Also after a cancel, with summary.cancelled set.
    void finished(const SiteSummary &summary);

private:
    void stopThread();
    // From a worker: hand on in the window's thread, unless asked already.
    void postHandOn();
    // In the window's thread: the pages gathered, for a slice of time.
    void handOn();

    SiteQuery m_query;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_running = false;

    // What the workers gathered, under m_lock.
    QMutex m_lock;
    QList<SitePage> m_gathered;
    int m_done = 0;
    int m_total = 0;
    std::optional<SiteSummary> m_summary;
    bool m_handOnPosted = false;
    // Taken from the gathered pages, not yet handed on (window's thread).
    QList<SitePage> m_queue;
    qsizetype m_queued = 0;
};
