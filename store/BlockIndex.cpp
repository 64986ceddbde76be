// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BlockIndex.h"

void BlockIndex::rebuild(const std::vector<Sizes> &sizes)
{
    const qsizetype n = qsizetype(sizes.size());
    m_tree.assign(sizes.begin(), sizes.end());
    m_total = {};
    for (qsizetype i = 0; i < n; ++i) {
        m_total.characters += sizes[size_t(i)].characters;
        m_total.lines += sizes[size_t(i)].lines;
        // Each node passes its sum to the node that covers it too.
        const qsizetype parent = i | (i + 1);
        if (parent < n) {
            m_tree[size_t(parent)].characters += m_tree[size_t(i)].characters;
            m_tree[size_t(parent)].lines += m_tree[size_t(i)].lines;
        }
    }
    m_topBit = 1;
    while (m_topBit * 2 <= n)
        m_topBit *= 2;
}

void BlockIndex::add(qsizetype block, Sizes delta)
{
    m_total.characters += delta.characters;
    m_total.lines += delta.lines;
    const qsizetype n = blockCount();
    for (qsizetype i = block; i < n; i |= i + 1) {
        m_tree[size_t(i)].characters += delta.characters;
        m_tree[size_t(i)].lines += delta.lines;
    }
}

BlockIndex::Sizes BlockIndex::before(qsizetype block) const
{
    Sizes sum;
    for (qsizetype i = block - 1; i >= 0; i = (i & (i + 1)) - 1) {
        sum.characters += m_tree[size_t(i)].characters;
        sum.lines += m_tree[size_t(i)].lines;
    }
    return sum;
}

template <qsizetype BlockIndex::Sizes::*Member>
qsizetype BlockIndex::find(qsizetype value, Sizes &before) const
{
    // Descends the tree: the longest run of blocks whose sum stays at or
    // below value; the block after it holds value.
    const qsizetype n = blockCount();
    qsizetype at = 0; // blocks taken
    before = {};
    for (qsizetype step = m_topBit; step > 0; step /= 2) {
        const qsizetype next = at + step;
        if (next <= n && before.*Member + m_tree[size_t(next - 1)].*Member <= value) {
            before.characters += m_tree[size_t(next - 1)].characters;
            before.lines += m_tree[size_t(next - 1)].lines;
            at = next;
        }
    }
    if (at < n)
        return at;
    // Past the end (callers stay inside): the last block.
    before = this->before(n - 1);
    return n - 1;
}

qsizetype BlockIndex::blockOfPosition(qsizetype position, Sizes &before) const
{
    return find<&Sizes::characters>(position, before);
}

qsizetype BlockIndex::blockOfLine(qsizetype line, Sizes &before) const
{
    return find<&Sizes::lines>(line, before);
}
