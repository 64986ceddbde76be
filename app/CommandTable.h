// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

class QAction;
struct CommandContext;

// One row of the table of commands: a menu item's object name, what the item
// runs and when it is enabled. The menu tree gives each item its caption,
// key and place; an item's row gives it its work.
struct CommandRow {
    // Which of the item's signals runs it.
    enum class Signal { Triggered, Toggled };

    const char *name;
    // Told which item ran it: shared commands read the item's data or caption.
    // Null for a submenu that has only a rule.
    void (*run)(CommandContext &context, QAction &item);
    // Null when the item is always enabled; else applied when its menu opens
    // or one of its menu's keys is pressed.
    bool (*enabled)(const CommandContext &context) = nullptr;
    Signal signal = Signal::Triggered;
};

namespace CommandTable {

// Every row, in the menus' order.
std::span<const CommandRow> rows();
// The row of the item named name, or null.
const CommandRow *find(const char *name);

} // namespace CommandTable
