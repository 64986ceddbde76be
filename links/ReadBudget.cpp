// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/ReadBudget.h"

#include <algorithm>

ReadBudget::ReadBudget(qint64 bytes) : m_bytes(std::max<qint64>(bytes, 1))
{
}

qint64 ReadBudget::costOf(qint64 fileSize) const
{
    const qint64 size = std::max<qint64>(fileSize, 0);
    // Guards the product against a size no file has.
    if (size > m_bytes / CostPerByte)
        return m_bytes;
    return std::max<qint64>(size * CostPerByte, 1);
}

void ReadBudget::take(qint64 cost)
{
    QMutexLocker lock(&m_mutex);
    while (m_held + cost > m_bytes)
        m_freed.wait(&m_mutex);
    m_held += cost;
    m_peak = std::max(m_peak, m_held);
}

void ReadBudget::give(qint64 cost)
{
    {
        QMutexLocker lock(&m_mutex);
        m_held -= cost;
    }
    m_freed.wakeAll();
}

qint64 ReadBudget::peak() const
{
    QMutexLocker lock(&m_mutex);
    return m_peak;
}

ReadBudget::Share::Share(ReadBudget *budget, qint64 fileSize) : m_budget(budget)
{
    if (!m_budget)
        return;
    m_cost = m_budget->costOf(fileSize);
    m_budget->take(m_cost);
}

ReadBudget::Share::~Share()
{
    if (m_budget)
        m_budget->give(m_cost);
}
