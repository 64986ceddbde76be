// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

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
    // The items of one menu that share a rule, which is asked once for all.
    struct RuleGroup {
        bool (*enabled)(const CommandContext &context);
        QList<QAction *> items;
    };
    // Each item of menu whose row has a rule is enabled as the rule says;
    // the items and their rules are looked up once, when menu has them.
    void applyRules(const QMenu *menu, QList<RuleGroup> &groups) const;

    const MenuTree &m_menus;
    const CommandContext &m_context;
    QList<RuleGroup> m_fileItems;
    QList<RuleGroup> m_editItems;
    QList<RuleGroup> m_headItems;
};
