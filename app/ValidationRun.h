// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CodePage.h"
#include "engine/HtmlValidator.h"

#include <QByteArray>
#include <QList>
#include <QObject>

class QThread;

// Runs the validator on a copy of the page's bytes in a worker thread and
// hands back only the newest run's report: a new run or a cancel drops the
// older one's. A busy cursor shows while the newest run works.
class ValidationRun : public QObject
{
    Q_OBJECT
public:
    explicit ValidationRun(QObject *parent = nullptr);
    // Waits for the runs still working.
    ~ValidationRun() override;

    void start(QByteArray bytes, CodePage codePage);
    // The running check's report will not come.
    void cancel();
    bool isRunning() const { return m_busy; }

signals:
    void finished(const HtmlValidator::Report &report);

private:
    void setBusy(bool busy);

    unsigned m_generation = 0;
    bool m_busy = false;
    QList<QThread *> m_threads;
};
