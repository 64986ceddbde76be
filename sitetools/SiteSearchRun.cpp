// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteSearchRun.h"

#include "site/SiteSearch.h"

#include <QThread>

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
    // The run before stops first: its queued calls carry its generation.
    stopThread();
    m_query = query;
    m_running = true;
    const int generation = ++m_generation;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    // The thread is waited for before this object goes, so the worker may
    // post to it; the posted calls run here, in the window's thread.
    m_thread = QThread::create([this, query, generation, cancelled = m_cancelled] {
        const auto onPage = [this, generation](const SitePage &page) {
            QMetaObject::invokeMethod(this, [this, generation, page] {
                if (generation == m_generation)
                    emit pageFound(page);
            }, Qt::QueuedConnection);
        };
        const auto onProgress = [this, generation](int done, int total) {
            QMetaObject::invokeMethod(this, [this, generation, done, total] {
                if (generation == m_generation)
                    emit progressed(done, total);
            }, Qt::QueuedConnection);
        };
        const SiteSummary summary = SiteSearch::run(query, *cancelled, onPage, onProgress);
        QMetaObject::invokeMethod(this, [this, generation, summary] {
            if (generation != m_generation)
                return;
            m_running = false;
            emit finished(summary);
        }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void SiteSearchRun::cancel()
{
    if (m_running && m_cancelled)
        m_cancelled->store(true);
}
