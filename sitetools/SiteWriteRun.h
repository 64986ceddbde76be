// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/SiteReplace.h"

#include <QList>
#include <QObject>

#include <functional>

class QThread;

// Writing pages, or putting them back, on a thread of its own, so that the
// window answers while the saves sync their files; the progress and the
// outcomes reach the window through queued calls. A job is never cut short:
// the window waits for it before it goes.
class SiteWriteRun : public QObject
{
    Q_OBJECT
public:
    using Progress = std::function<void(int done, int total)>;
    using Job = std::function<QList<SiteReplace::Outcome>(const Progress &progress)>;

    explicit SiteWriteRun(QObject *parent = nullptr);
    ~SiteWriteRun() override;

    // Runs job unless one is running; false then.
    bool start(Job job);
    bool isRunning() const { return m_running; }

signals:
    void progressed(int done, int total);
    void finished(const QList<SiteReplace::Outcome> &outcomes);

private:
    void endThread();

    QThread *m_thread = nullptr;
    bool m_running = false;
};
