// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RangeList.h"

#include <algorithm>

RangeList::RangeList(QList<ViewRange> ranges)
    : m_ranges(std::move(ranges))
{
    for (ViewRange &range : m_ranges) {
        if (range.to < range.from)
            std::swap(range.from, range.to);
    }
    std::stable_sort(m_ranges.begin(), m_ranges.end(),
                     [](const ViewRange &a, const ViewRange &b) { return a.from < b.from; });
    m_reach.reserve(size_t(m_ranges.size()));
    int reach = -1;
    for (const ViewRange &range : m_ranges) {
        reach = std::max(reach, range.to.line);
        m_reach.push_back(reach);
    }
}

std::pair<qsizetype, qsizetype> RangeList::span(int fromLine, int toLine) const
{
    const auto first = std::lower_bound(m_reach.begin(), m_reach.end(), fromLine);
    const auto last = std::upper_bound(m_ranges.begin(), m_ranges.end(), toLine,
                                       [](int line, const ViewRange &range) { return line < range.from.line; });
    const qsizetype begin = first - m_reach.begin();
    return {begin, std::max(begin, qsizetype(last - m_ranges.begin()))};
}
