// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SpellingMenu.h"

#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "checks/SpellingMarks.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

SpellingMenu::SpellingMenu(THTMLCodeEdit &editor, SpellingMarks &marks)
    : QObject(&editor)
    , m_editor(editor)
    , m_marks(marks)
{
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
}

QMenu *SpellingMenu::menuAt(int position)
{
    const SpellingMarks::Found found = m_marks.misspelledAt(position);
    if (found.word.isEmpty())
        return nullptr;
    QMenu *menu = m_editor.createContextMenu();
    menu->setObjectName(QStringLiteral("SpellingMenu1"));
    QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    const QStringList suggestions = m_marks.suggestions(found.word);
    QList<QAction *> added;
    for (const QString &s : suggestions) {
        auto *a = new QAction(s, menu);
        a->setObjectName(QStringLiteral("Podpowiedz1"));
        connect(a, &QAction::triggered, this, [this, found, s] { replace(found.start, found.word, s); });
        added.append(a);
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(tr("(brak podpowiedzi)"), menu);
        none->setEnabled(false);
        added.append(none);
    }
    auto *separator = new QAction(menu);
    separator->setSeparator(true);
    auto *add = new QAction(tr("Dodaj do słownika &sesji"), menu);
    add->setObjectName(QStringLiteral("Dodajdosownikasesji1"));
    connect(add, &QAction::triggered, this, [this, word = found.word] { m_marks.addToSession(word); });
    auto *ignore = new QAction(tr("&Ignoruj"), menu);
    ignore->setObjectName(QStringLiteral("Ignoruj1"));
    connect(ignore, &QAction::triggered, this, [this, word = found.word] { m_marks.ignore(word); });
    auto *below = new QAction(menu);
    below->setSeparator(true);
    added << separator << add << ignore << below;
    menu->insertActions(first, added);
    return menu;
}

bool SpellingMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || !m_marks.isEnabled())
        return QObject::eventFilter(watched, event);
    auto *e = static_cast<QContextMenuEvent *>(event);
    // From the keyboard the menu is the caret's; from the mouse, the word's
    // under the pointer.
    const bool keyboard = e->reason() == QContextMenuEvent::Keyboard;
    const int position = keyboard ? m_editor.caret().position
                                  : m_editor.cursorForPosition(watched == m_editor.viewport()
                                                                   ? e->pos()
                                                                   : m_editor.viewport()->mapFrom(&m_editor, e->pos()))
                                        .position();
    std::unique_ptr<QMenu> menu(menuAt(position));
    if (!menu)
        return QObject::eventFilter(watched, event);
    const QPoint at = keyboard ? m_editor.viewport()->mapToGlobal(m_editor.cursorRect().center()) : e->globalPos();
    menu->exec(at);
    return true;
}

void SpellingMenu::replace(int start, const QString &word, const QString &by)
{
    // The word may have changed since the menu opened.
    if (m_editor.textInLine(start, int(word.size())) != word)
        return;
    m_editor.select(start, int(word.size()));
    EditBlock step(m_editor.road());
    m_editor.road().InsertAtCaret(by);
}
