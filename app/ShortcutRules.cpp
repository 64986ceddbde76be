// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShortcutRules.h"

#include "app/MenuTree.h"
#include "session/RecoveryFiles.h"
#include "document/HeadElements.h"
#include "editor/HTMLCodeEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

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

ShortcutRules::ShortcutRules(const MenuTree &menus, const THTMLCodeEdit &editor)
    : m_menus(menus), m_editor(editor)
{
    qApp->installEventFilter(this);
}

ShortcutRules::~ShortcutRules()
{
    qApp->removeEventFilter(this);
}

void ShortcutRules::updateEditItems()
{
    m_menus.Cofnij1->setEnabled(m_editor.document()->isUndoAvailable());
    m_menus.Ponw1->setEnabled(m_editor.document()->isRedoAvailable());
    const bool selected = m_editor.textCursor().hasSelection();
    m_menus.Wytnij1->setEnabled(selected);
    m_menus.Kopiuj1->setEnabled(selected);
    m_menus.Usu1->setEnabled(selected);
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    m_menus.Wklej1->setEnabled(clip && clip->hasText());
}

void ShortcutRules::updateHeadItems()
{
    const bool hasHead = HeadElements::headCondition(m_editor.headMarks());
    for (QAction *item : m_menus.headItems)
        item->setEnabled(hasHead);
}

void ShortcutRules::updateFileItems(bool hasFile)
{
    m_menus.Otwrzponownie1->setEnabled(hasFile);
    m_menus.Odzyskajtekst1->setEnabled(RecoveryFiles::anyLeftover());
    const CodePage::Set set = m_editor.codePage().set();
    m_menus.KonwertujUTF1->setEnabled(set != CodePage::Set::Utf8);
    m_menus.KonwertujISO1->setEnabled(set != CodePage::Set::Iso8859_2);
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
