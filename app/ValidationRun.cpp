// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ValidationRun.h"

#include <QApplication>
#include <QThread>

#include <memory>

// Validates in worker threads and reports through finished. Each start or cancel raises
// m_generation, and a run whose number no longer matches is dropped when its thread ends, though
// it works to its end.
ValidationRun::ValidationRun(QObject *parent)
    : QObject(parent)
{
}

ValidationRun::~ValidationRun()
{
    // Deleting a QThread that still runs is fatal, so wait comes first.
    for (QThread *t : std::as_const(m_threads))
        t->wait();
    qDeleteAll(m_threads);
    setBusy(false);
}

void ValidationRun::start(QByteArray bytes, CodePage codePage)
{
    const unsigned generation = ++m_generation;
    auto report = std::make_shared<HtmlValidator::Report>();
    QThread *thread = QThread::create([bytes = std::move(bytes), codePage, report] {
        *report = HtmlValidator::validate(bytes, codePage);
    });
    m_threads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread, generation, report] {
        m_threads.removeOne(thread);
        thread->deleteLater();
        if (generation != m_generation)
            return;
        setBusy(false);
        emit finished(*report);
    });
    setBusy(true);
    thread->start();
}

void ValidationRun::cancel()
{
    ++m_generation;
    setBusy(false);
}

void ValidationRun::setBusy(bool busy)
{
    // Override cursors stack; skipping repeats keeps one set matched by one restore.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}
