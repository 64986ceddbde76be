// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks/CheckFault.h"
#include "text/CodePage.h"
#include "checks/HtmlValidator.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <optional>

// Checks a copy of the page's bytes in the checking program, a child
// process (check/), so that a crash, a stack overflow or a run-away of the
// validation library ends only the check. One check runs at a time: a new
// one or a cancel kills the one under way, whose report never comes. The
// page goes to the child and the report comes back through the event loop,
// so the window never waits; a busy cursor shows while a check works.
class ValidationRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 60000;

    explicit ValidationRun(QObject *parent = nullptr);
    // Kills the running check.
    ~ValidationRun() override;

    void start(QByteArray bytes, CodePage codePage);
    // The running check is killed and its report will not come.
    void cancel();
    bool isRunning() const { return m_process != nullptr; }
    // The running check's process, 0 when none runs.
    qint64 processId() const;

    // The checking program; checkProgram() when not set.
    void setProgram(const QString &program) { m_program = program; }
    // The time a check may take before it is killed.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    // The memory a check may take; by default it grows with the page.
    void setMemoryBudget(qint64 bytes) { m_memoryBudget = bytes; }
    static qint64 defaultMemoryBudget(qint64 pageBytes);

signals:
    // A report with its failure set when the check ended without one.
    void finished(const HtmlValidator::Report &report);

private:
    void feed();
    void readAnswer();
    void ended(int exitCode, QProcess::ExitStatus status);
    void failed(QProcess::ProcessError error);
    void stopWith(CheckFault::Cause cause);
    // Kills the running process, if any, and forgets it.
    void drop();
    void report(const CheckResult &result);
    void setBusy(bool busy);

    QProcess *m_process = nullptr;
    QTimer m_timer;
    QByteArray m_page;
    CodePage m_codePage;
    QByteArray m_answer;
    std::optional<CheckFault::Cause> m_stopped;
    QString m_program;
    int m_timeoutMs = DefaultTimeoutMs;
    qint64 m_memoryBudget = -1;
    bool m_busy = false;
};
