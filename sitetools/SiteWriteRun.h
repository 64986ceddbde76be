// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteReplace.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Writing pages, or putting them back, on a thread of its own, so that the
// window answers while the saves sync their files; the progress and the
// outcomes reach the window through queued calls. A cancel raises the job's
// flag; the job ends at its next check (a page begun is finished whole),
// and going away cancels and waits for that.
class SiteWriteRun : public QObject
{
    Q_OBJECT
public:
    using Progress = std::function<void(int done, int total)>;
    using Job = std::function<QList<SiteReplace::Outcome>(const Progress &progress, const std::atomic_bool &cancelled)>;

    explicit SiteWriteRun(QObject *parent = nullptr);
    ~SiteWriteRun() override;

    // Runs job unless one is running; false then.
    bool start(Job job);
    bool isRunning() const { return m_running; }
    // Asks the running job to stop; its outcomes still come.
    void cancel();
    bool isCancelled() const { return m_cancelled && m_cancelled->load(); }

signals:
    void progressed(int done, int total);
    void finished(const QList<SiteReplace::Outcome> &outcomes);

private:
    void endThread();

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_running = false;
};
