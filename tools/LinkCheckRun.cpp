// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LinkCheckRun.h"

#include "links/SiteCheck.h"

#include <QThread>

LinkCheckRun::LinkCheckRun(QObject *parent) : QObject(parent)
{
}

LinkCheckRun::~LinkCheckRun()
{
    discard();
}

bool LinkCheckRun::isRunning() const
{
    return m_thread != nullptr;
}

void LinkCheckRun::cancel()
{
    m_cancel = true;
}

void LinkCheckRun::discard()
{
    if (!m_thread)
        return;
    m_cancel = true;
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void LinkCheckRun::startSite(const QString &folder)
{
    start([folder](const std::atomic<bool> &cancel) { return SiteCheck::run(folder, SiteCheck::pages(folder), cancel); },
          folder);
}

void LinkCheckRun::start(Work work, const QString &folder)
{
    discard();
    m_cancel = false;
    m_folder = folder;
    m_result.clear();
    // The thread writes m_result only; this object reads it once the
    // thread has ended.
    m_thread = QThread::create([this, work = std::move(work)] { m_result = work(m_cancel); });
    connect(m_thread, &QThread::finished, this, &LinkCheckRun::threadEnded);
    m_thread->start(QThread::LowPriority);
}

void LinkCheckRun::threadEnded()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_reports = std::move(m_result);
    m_result.clear();
    emit finished(m_cancel);
}
