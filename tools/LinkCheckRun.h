// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class QThread;

// The link check of a page or a whole site on a thread of its own, so that
// the window answers meanwhile; finished comes in the thread of this object.
class LinkCheckRun : public QObject
{
    Q_OBJECT
public:
    explicit LinkCheckRun(QObject *parent = nullptr);
    // Stops a running check and waits for it.
    ~LinkCheckRun() override;

    // What a check does on its thread: the reports, or those done so far
    // once cancel is true.
    using Work = std::function<std::vector<LinkReport>(const std::atomic<bool> &cancel)>;

    // Runs work, whose pages are named relative to folder; a check still
    // running is stopped first.
    void start(Work work, const QString &folder);
    // Checks every page under folder.
    void startSite(const QString &folder);
    void cancel();
    // Stops a running check and waits for it; no finished comes.
    void discard();
    bool isRunning() const;
    // The last finished check's reports, in the pages' name order.
    const std::vector<LinkReport> &reports() const { return m_reports; }
    const QString &folder() const { return m_folder; }

signals:
    // cancelled: the reports cover only the pages checked before it.
    void finished(bool cancelled);

private:
    void threadEnded();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    QString m_folder;
    std::vector<LinkReport> m_result;
    std::vector<LinkReport> m_reports;
};
