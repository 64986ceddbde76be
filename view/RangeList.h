// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QList>

#include <utility>
#include <vector>

// Ranges kept in the order of their starts, so that a paint finds those on
// its screen's lines without reading every search hit of the text.
class RangeList
{
public:
    RangeList() = default;
    explicit RangeList(QList<ViewRange> ranges);

    const QList<ViewRange> &ranges() const { return m_ranges; }
    // The index span [first, last) that holds every range reaching into
    // lines [fromLine, toLine]; some in it may end before fromLine.
    std::pair<qsizetype, qsizetype> span(int fromLine, int toLine) const;

private:
    QList<ViewRange> m_ranges;
    std::vector<int> m_reach; // the last line reached by a range up to each index
};
