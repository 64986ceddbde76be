// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/LineWalk.h"

#include <QString>

class TextStore;

// A store's lines as the searches walk them (LineWalk): TextScan and
// TextReplace run over a store as over the page.
class StoreLines
{
public:
    // One line: its number in a store that must not change while it is held
    // (a replacement goes through the caller, and the walk asks again).
    class Line
    {
    public:
        Line() = default;
        bool isValid() const { return m_store && m_number >= 0 && m_number < count(); }
        int number() const { return int(m_number); }
        int position() const;
        QString text() const;
        Line next() const { return Line(m_store, m_number + 1); }
        Line previous() const { return Line(m_store, m_number - 1); }

    private:
        friend class StoreLines;
        Line(const TextStore *store, qsizetype number) : m_store(store), m_number(number) {}
        qsizetype count() const;

        const TextStore *m_store = nullptr;
        qsizetype m_number = -1;
    };

    explicit StoreLines(const TextStore &store) : m_store(store) {}

    // Not valid past the last position.
    Line lineAt(int position) const;
    int positionCount() const;

private:
    const TextStore &m_store;
};

static_assert(LineWalk<StoreLines>);
