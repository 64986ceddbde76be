// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

// The bytes that the pages read at once may hold, shared by the link
// check's threads; a reader waits until its share is free. A share is taken
// by one read at a time and never while another is held, so no two readers
// wait on each other.
class ReadBudget
{
public:
    // A page's file held with its text (two bytes a character) and a margin.
    static constexpr qint64 CostPerByte = 3;
    static constexpr qint64 DefaultBytes = 256LL * 1024 * 1024;

    explicit ReadBudget(qint64 bytes = DefaultBytes);

    // What reading a file of fileSize bytes holds: at least one byte, at
    // most the whole budget (a page larger than the budget is read alone).
    qint64 costOf(qint64 fileSize) const;
    void take(qint64 cost);
    void give(qint64 cost);

    qint64 bytes() const { return m_bytes; }
    // The most held at once so far.
    qint64 peak() const;

    // Holds the cost of reading one file for as long as it lives.
    class Share
    {
    public:
        Share(ReadBudget *budget, qint64 fileSize);
        ~Share();
        Share(const Share &) = delete;
        Share &operator=(const Share &) = delete;

    private:
        ReadBudget *m_budget;
        qint64 m_cost = 0;
    };

private:
    const qint64 m_bytes;
    mutable QMutex m_mutex;
    QWaitCondition m_freed;
    qint64 m_held = 0;
    qint64 m_peak = 0;
};
