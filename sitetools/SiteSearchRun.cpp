// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteSearchRun.h"

#include "site/SiteSearch.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace {

// The longest stretch the window spends on handing pages on before it
// looks at its keys again.
constexpr qint64 SliceMs = 12;

} // namespace

SiteSearchRun::SiteSearchRun(QObject *parent)
    : QObject(parent)
{
}

SiteSearchRun::~SiteSearchRun()
{
    stopThread();
}

void SiteSearchRun::stopThread()
{
    if (!m_thread)
        return;
    m_cancelled->store(true);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void SiteSearchRun::start(const SiteQuery &query)
{
    // The run before stops first, and what it gathered goes.
    stopThread();
    {
        const QMutexLocker lock(&m_lock);
        m_gathered.clear();
        m_done = m_total = 0;
        m_summary.reset();
    }
    m_queue.clear();
    m_queued = 0;
    m_query = query;
    m_running = true;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    // The thread is waited for before this object goes, so the worker may
    // post to it.
    m_thread = QThread::create([this, query, cancelled = m_cancelled] {
        const auto onPage = [this](const SitePage &page) {
            const QMutexLocker lock(&m_lock);
            m_gathered.append(page);
            postHandOn();
        };
        const auto onProgress = [this](int done, int total) {
            const QMutexLocker lock(&m_lock);
            m_done = done;
            m_total = total;
            postHandOn();
        };
        const SiteSummary summary = SiteSearch::run(query, *cancelled, onPage, onProgress);
        const QMutexLocker lock(&m_lock);
        m_summary = summary;
        postHandOn();
    });
    m_thread->start();
}

void SiteSearchRun::postHandOn()
{
    if (m_handOnPosted)
        return;
    m_handOnPosted = true;
    QMetaObject::invokeMethod(this, &SiteSearchRun::handOn, Qt::QueuedConnection);
}

void SiteSearchRun::handOn()
{
    int done = 0;
    int total = 0;
    std::optional<SiteSummary> summary;
    {
        const QMutexLocker lock(&m_lock);
        m_handOnPosted = false;
        m_queue.append(std::move(m_gathered));
        m_gathered.clear();
        done = m_done;
        total = m_total;
        summary = m_summary;
    }
    if (!m_running)
        return;
    emit progressed(done, total);
    QElapsedTimer slice;
    slice.start();
    while (m_queued < m_queue.size() && slice.elapsed() < SliceMs)
        emit pageFound(m_queue.at(m_queued++));
    if (m_queued < m_queue.size()) {
        // The rest after the window's keys; the worker may add to it meanwhile.
        QTimer::singleShot(0, this, &SiteSearchRun::handOn);
        return;
    }
    m_queue.clear();
    m_queued = 0;
    if (summary) {
        m_running = false;
        emit finished(*summary);
    }
}

void SiteSearchRun::cancel()
{
    if (m_running && m_cancelled)
        m_cancelled->store(true);
}
