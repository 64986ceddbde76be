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

ShortcutRules::MenuRules ShortcutRules::rulesOf(const QMenu &menu)
{
    MenuRules rules;
    for (QAction *item : menu.actions()) {
        const CommandRow *row = CommandTable::find(item->objectName().toLatin1().constData());
        if (!row || !row->enabled)
            continue;
        // Behind the last item of the same rule, else at the end.
        const auto same = [row](const ItemRule &r) { return r.enabled == row->enabled; };
        const auto last = std::find_if(rules.rbegin(), rules.rend(), same);
        rules.insert(last == rules.rend() ? rules.end() : last.base(), {row->enabled, item});
    }
    return rules;
}

void ShortcutRules::applyRules(const QMenu *menu, MenuRules &rules) const
{
    if (rules.empty() && menu)
        rules = rulesOf(*menu);
    bool (*asked)(const CommandContext &) = nullptr;
    bool enabled = false;
    for (const ItemRule &rule : rules) {
        if (rule.enabled != asked) {
            asked = rule.enabled;
            enabled = asked(m_context);
        }
        rule.item->setEnabled(enabled);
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
