// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/StoreLines.h"

#include "store/TextStore.h"

int StoreLines::Line::position() const
{
    return int(m_store->lineStart(m_number));
}

QString StoreLines::Line::text() const
{
    return m_store->lineText(m_number).toString();
}

qsizetype StoreLines::Line::count() const
{
    return m_store->lineCount();
}

StoreLines::Line StoreLines::lineAt(int position) const
{
    if (position < 0 || position >= m_store.positionCount())
        return {};
    return Line(&m_store, m_store.lineOf(position));
}

int StoreLines::positionCount() const
{
    return int(m_store.positionCount());
}
