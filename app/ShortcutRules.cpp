// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShortcutRules.h"

#include "app/CommandTable.h"
#include "app/MenuTree.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

bool matchesItemOf(const QMenu &menu, const QKeyEvent &key)
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *a : menu.actions()) {
        for (const QKeySequence &k : a->shortcuts()) {
            if (k.matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

void reactivateAfter(QDialog &dialog)
{
    QWidget *owner = dialog.parentWidget()->window();
    QTimer::singleShot(0, owner, [owner] {
        // A dialog built just before it was shown may still get its late
        // activation after it closed: a hidden window keeps no activation.
        const QWidget *active = QApplication::activeWindow();
        if (owner->isVisible() && (active == nullptr || !active->isVisible()))
            owner->activateWindow();
    });
}

} // namespace

ShortcutRules::ShortcutRules(const MenuTree &menus, const CommandContext &context)
    : m_menus(menus), m_context(context)
{
    qApp->installEventFilter(this);
}

ShortcutRules::~ShortcutRules()
{
    qApp->removeEventFilter(this);
}

void ShortcutRules::applyRules(const QMenu *menu, QList<RuleGroup> &groups) const
{
    if (groups.isEmpty() && menu) {
        for (QAction *item : menu->actions()) {
            const CommandRow *row = CommandTable::find(item->objectName().toLatin1().constData());
            if (!row || !row->enabled)
                continue;
            const auto same = [row](const RuleGroup &g) { return g.enabled == row->enabled; };
            const auto group = std::find_if(groups.begin(), groups.end(), same);
            if (group == groups.end())
                groups.append({row->enabled, {item}});
            else
                group->items.append(item);
        }
    }
    for (const RuleGroup &group : std::as_const(groups)) {
        const bool enabled = group.enabled(m_context);
        for (QAction *item : group.items)
            item->setEnabled(enabled);
    }
}

void ShortcutRules::updateEditItems()
{
    applyRules(m_menus.Edycja1, m_editItems);
}

void ShortcutRules::updateHeadItems()
{
    applyRules(m_menus.HEAD1, m_headItems);
}

void ShortcutRules::updateFileItems()
{
    applyRules(m_menus.Plik1, m_fileItems);
}

bool ShortcutRules::eventFilter(QObject *watched, QEvent *e)
{
    // A closed dialog gives the activation back to the window it was shown
    // over, also where no window manager does it.
    if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->parentWidget())
            reactivateAfter(*dialog);
    }
    // Only the keys of the rules' own items run them, once, for the focus
    // widget, and never under a modal dialog.
    if (e->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget()
        && QApplication::activeModalWidget() == nullptr) {
        const auto &key = *static_cast<QKeyEvent *>(e);
        if (matchesItemOf(*m_menus.Edycja1, key))
            updateEditItems();
        if (m_menus.HEAD1 && matchesItemOf(*m_menus.HEAD1, key))
            updateHeadItems();
    }
    return QObject::eventFilter(watched, e);
}
