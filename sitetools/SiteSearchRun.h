// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteHit.h"
#include "site/SiteQuery.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// A search across a folder on a thread of its own; what the library hands
// over from its workers reaches the window through queued calls, so the
// window answers keys meanwhile. A new start or a cancel drops whatever the
// run before still sends.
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

    SiteQuery m_query;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    // Which start the queued calls belong to.
    int m_generation = 0;
    bool m_running = false;
};
