// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// The characters and lines of each block of a store, summed in a Fenwick
// tree: a block's start and the block holding a position or a line are
// found in O(log n) steps, a block's sizes changed in O(log n); blocks
// inserted or removed rebuild it in O(n), which splits and merges can
// afford (they come once in a hundred lines typed).
class BlockIndex
{
public:
    struct Sizes {
        qsizetype characters = 0;
        qsizetype lines = 0;
    };

    void rebuild(const std::vector<Sizes> &sizes);
    qsizetype blockCount() const { return qsizetype(m_tree.size()); }
    // Adds to block's sizes.
    void add(qsizetype block, Sizes delta);
    // The sums over the blocks before block.
    Sizes before(qsizetype block) const;
    Sizes total() const { return m_total; }
    // The block that holds the character at position (0 <= position < total
    // characters), with the sums over the blocks before it.
    qsizetype blockOfPosition(qsizetype position, Sizes &before) const;
    // The block that holds line (0 <= line < total lines), likewise.
    qsizetype blockOfLine(qsizetype line, Sizes &before) const;

private:
    template <qsizetype Sizes::*Member>
    qsizetype find(qsizetype value, Sizes &before) const;

    std::vector<Sizes> m_tree;
    Sizes m_total;
    qsizetype m_topBit = 0;
};
