// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/StoreViewText.h"

#include "store/TextStore.h"

StoreViewText::StoreViewText(TextStore *store, QObject *parent)
    : ViewText(parent)
    , m_store(store)
    , m_lines(store ? store->lineCount() : 0)
{
    if (store)
        connect(store, &TextStore::contentsChange, this, &StoreViewText::storeChanged);
}

int StoreViewText::lineCount() const
{
    return m_store ? int(m_store->lineCount()) : 0;
}

QString StoreViewText::lineText(int line) const
{
    return m_store ? m_store->lineText(line).toString() : QString();
}

qsizetype StoreViewText::lineLength(int line) const
{
    return m_store ? m_store->lineLength(line) : 0;
}

void StoreViewText::storeChanged(qsizetype position, qsizetype removed, qsizetype added)
{
    // The lines the added text spans are in the store now; those the removed
    // text spanned follow from the count: old - removed breaks + added ones.
    const TextStore::LineColumn from = m_store->lineColumn(position);
    const qsizetype addedBreaks = m_store->lineOf(position + added) - from.line;
    const qsizetype removedBreaks = m_lines + addedBreaks - m_store->lineCount();
    m_lines = m_store->lineCount();
    if (addedBreaks == 0 && removedBreaks == 0)
        emit lineEdited(int(from.line), from.column, removed, added);
    else
        emit changed(int(from.line), int(removedBreaks + 1), int(addedBreaks + 1));
}
