// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreHistory.h"

void StoreHistory::open(Join join)
{
    if (m_depth++ == 0)
        m_join = join;
}

bool StoreHistory::close()
{
    if (m_depth == 0 || --m_depth > 0)
        return false;
    if (m_open.empty())
        return true;
    forgetUndone();
    if (m_join == Join::PreviousStep && m_done > 0) {
        Step &previous = m_steps[size_t(m_done - 1)];
        previous.insert(previous.end(), std::make_move_iterator(m_open.begin()),
                        std::make_move_iterator(m_open.end()));
        // Neither side of the grown step is the state that was clean.
        if (m_clean == m_done)
            m_clean = -1;
    } else {
        m_steps.push_back(std::move(m_open));
        ++m_done;
    }
    m_open.clear();
    return true;
}

void StoreHistory::record(Action action)
{
    if (m_depth > 0) {
        m_open.push_back(std::move(action));
        return;
    }
    forgetUndone();
    m_steps.push_back(Step{});
    m_steps.back().push_back(std::move(action));
    ++m_done;
}

const StoreHistory::Step *StoreHistory::undoStep()
{
    if (m_depth > 0 || m_done == 0)
        return nullptr;
    return &m_steps[size_t(--m_done)];
}

const StoreHistory::Step *StoreHistory::redoStep()
{
    if (m_depth > 0 || !canRedo())
        return nullptr;
    return &m_steps[size_t(m_done++)];
}

void StoreHistory::setClean(bool clean)
{
    m_clean = clean && m_open.empty() ? m_done : -1;
}

void StoreHistory::clear()
{
    m_steps.clear();
    m_open.clear();
    m_done = 0;
    m_clean = 0;
}

void StoreHistory::forgetUndone()
{
    if (m_done >= qsizetype(m_steps.size()))
        return;
    m_steps.erase(m_steps.begin() + m_done, m_steps.end());
    if (m_clean > m_done)
        m_clean = -1;
}
