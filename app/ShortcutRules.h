// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MenuTree;
class QMenu;
struct CommandContext;

// Applies the enabling rules of the table of commands to a menu's items: as
// the File and Edit menus and the HEAD submenu open, and before an Edit or
// HEAD item is carried out by its shortcut so that a disabled item's key
// does nothing; also gives the activation back to the window a dialog closed
// over. Watches every event of the application while it lives.
class ShortcutRules : public QObject
{
    Q_OBJECT
public:
    ShortcutRules(const MenuTree &menus, const CommandContext &context);
    ~ShortcutRules() override;

    void updateEditItems();
    void updateHeadItems();
    void updateFileItems();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Each item of menu whose row has a rule is enabled as the rule says.
    void applyRules(const QMenu &menu) const;

    const MenuTree &m_menus;
    const CommandContext &m_context;
};
