// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteWriteRun.h"

#include <QThread>

SiteWriteRun::SiteWriteRun(QObject *parent)
    : QObject(parent)
{
}

SiteWriteRun::~SiteWriteRun()
{
    cancel();
    endThread();
}

void SiteWriteRun::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

void SiteWriteRun::endThread()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

bool SiteWriteRun::start(Job job)
{
    if (m_running)
        return false;
    endThread();
    m_running = true;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    // The thread is waited for before this object goes, so the job may post to it.
    m_thread = QThread::create([this, job = std::move(job), cancelled = m_cancelled] {
        const Progress progress = [this](int done, int total) {
            QMetaObject::invokeMethod(this, [this, done, total] { emit progressed(done, total); },
                                      Qt::QueuedConnection);
        };
        const QList<SiteReplace::Outcome> outcomes = job(progress, *cancelled);
        QMetaObject::invokeMethod(this, [this, outcomes] {
            m_running = false;
            emit finished(outcomes);
        }, Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}
