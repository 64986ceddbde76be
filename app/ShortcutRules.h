// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class MenuTree;
class QAction;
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
    // An item of a menu and its rule. A menu's items of one rule stand
    // together in its list, so that the rule is asked once for them all.
    struct ItemRule {
        bool (*enabled)(const CommandContext &context);
        QAction *item;
    };
    using MenuRules = std::vector<ItemRule>;
    // Each item of menu whose row has a rule is enabled as the rule says;
    // the items and their rules are looked up once, when menu has them, so
    // that opening a menu walks one array.
    void applyRules(const QMenu *menu, MenuRules &rules) const;
    static MenuRules rulesOf(const QMenu &menu);

    const MenuTree &m_menus;
    const CommandContext &m_context;
    MenuRules m_fileItems;
    MenuRules m_editItems;
    MenuRules m_headItems;
};
