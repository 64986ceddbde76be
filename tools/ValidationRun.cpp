// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ValidationRun.h"

#include "tools/CheckProgram.h"
#include "checks/CheckProtocol.h"

#include <QApplication>

namespace {

// The library takes some 20 to 40 times a page's size (its tree of the
// page, the messages): the budget is well above that, so that only a
// run-away reaches it.
constexpr qint64 BaseBudget = 512LL * 1024 * 1024;
constexpr qint64 BudgetPerByte = 64;

} // namespace

ValidationRun::ValidationRun(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { stopWith(CheckFault::Cause::TimedOut); });
}

ValidationRun::~ValidationRun()
{
    drop();
    // The killed checks end within moments; each is reaped here, so that
    // none outlives the window as a zombie.
    for (QProcess *dying : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        disconnect(dying, nullptr, nullptr, nullptr);
        dying->waitForFinished(5000);
    }
    setBusy(false);
}

qint64 ValidationRun::defaultMemoryBudget(qint64 pageBytes)
{
    return BaseBudget + BudgetPerByte * pageBytes;
}

qint64 ValidationRun::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void ValidationRun::start(QByteArray bytes, CodePage codePage)
{
    drop();
    m_page = std::move(bytes);
    m_codePage = codePage;
    m_answer.clear();
    m_stopped.reset();
    m_process = new QProcess(this);
    // What the child says on its error output goes where the editor's goes.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::started, this, &ValidationRun::feed);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ValidationRun::readAnswer);
    connect(m_process, &QProcess::finished, this, &ValidationRun::ended);
    connect(m_process, &QProcess::errorOccurred, this, &ValidationRun::failed);
    setBusy(true);
    m_timer.start(m_timeoutMs);
    m_process->start(m_program.isEmpty() ? checkProgram() : m_program, {}, QIODevice::ReadWrite);
}

void ValidationRun::cancel()
{
    drop();
    setBusy(false);
}

void ValidationRun::feed()
{
    const qint64 budget = m_memoryBudget >= 0 ? m_memoryBudget : defaultMemoryBudget(m_page.size());
    m_process->write(CheckProtocol::requestHeader({m_codePage, m_page.size(), budget}));
    // The process writes its buffer to the pipe as the child reads it, a
    // piece at each turn of the event loop.
    m_process->write(m_page);
    m_page = QByteArray();
    m_process->closeWriteChannel();
}

void ValidationRun::readAnswer()
{
    m_answer += m_process->readAllStandardOutput();
    if (m_answer.size() > CheckProtocol::MaxAnswerBytes)
        stopWith(CheckFault::Cause::BadAnswer);
}

void ValidationRun::stopWith(CheckFault::Cause cause)
{
    if (!m_process || m_stopped)
        return;
    m_stopped = cause;
    m_process->kill();
}

void ValidationRun::ended(int exitCode, QProcess::ExitStatus status)
{
    m_answer += m_process->readAllStandardOutput();
    if (m_stopped) {
        CheckFault fault = CheckFault::of(*m_stopped);
        fault.timeoutMs = m_timeoutMs;
        report(fault);
    } else if (status == QProcess::CrashExit) {
        report(CheckFault::of(CheckFault::Cause::Crashed));
    } else if (exitCode == CheckProtocol::ExitOutOfMemory) {
        report(CheckFault::of(CheckFault::Cause::OutOfMemory));
    } else if (exitCode == CheckProtocol::ExitReport) {
        report(CheckProtocol::parseAnswer(m_answer));
    } else {
        report(CheckFault::of(CheckFault::Cause::Crashed));
    }
}

void ValidationRun::failed(QProcess::ProcessError error)
{
    // Every other error ends the process, which finished reports.
    if (error != QProcess::FailedToStart)
        return;
    CheckFault fault = CheckFault::of(CheckFault::Cause::NotStarted);
    fault.program = m_process->program();
    report(fault);
}

void ValidationRun::report(const CheckResult &result)
{
    HtmlValidator::Report out;
    if (result.ok())
        out = result.value();
    else
        out.failure = result.fault().message();
    m_answer = QByteArray();
    drop();
    setBusy(false);
    emit finished(out);
}

void ValidationRun::drop()
{
    m_timer.stop();
    m_page = QByteArray();
    QProcess *process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    disconnect(process, nullptr, this, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // The child is reaped when it has gone; the window does not wait. One
    // killed before its program ran never finishes: it fails to start.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->kill();
}

void ValidationRun::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}
