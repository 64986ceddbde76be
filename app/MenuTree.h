// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct CommandContext;

// The main menu in two rows: each item's caption, key and place; what an
// item runs comes from its row of the table of commands, run with the
// window's context. Holds the menus that others open or extend. The rows
// and their menus come first, the items on their own: the first window
// shows only the menus' captions.
class MenuTree
{
public:
    // Builds the two rows and their menus, still empty, into the menu widget
    // of context's window, which owns the items.
    explicit MenuTree(CommandContext &context);

    // Fills every menu with its items and submenus; called once.
    void buildItems();

    // The menus of both rows, in their order.
    QList<QMenu *> menus() const;
    // The keys of every item, which the editor must leave to the menu.
    QList<QKeySequence> shortcuts() const;

    QMenu *Plik1 = nullptr;

    QMenu *Edycja1 = nullptr;
    // A new menu (the caller owns it) of Edycja's editing items themselves,
    // from Cofnij to Zaznacz wszystko: the editor's context menu says and
    // does what Edycja does.
    QMenu *editingMenu(QWidget *parent) const;

    // Built with the items, as are the other submenus.
    QMenu *HEAD1 = nullptr;

    QMenu *Wstaw1 = nullptr;
    // Checkable; disabled, saying so, when the dictionary is not installed.
    QAction *Pisownia1 = nullptr;

private:
    void buildFileMenu(QMenu *m);
    // How the page's lines end when it is saved; its items show the page's.
    void buildLineBreakMenu(QMenu *m);
    void buildEditMenu(QMenu *m);
    void buildAboutMenu(QMenu *m);
    void buildToolsMenu(QMenu *m);
    void buildDocumentMenu(QMenu *m);
    void buildPolishMenu(QMenu *m);
    void buildSpecialCharsMenu(QMenu *m);
    void buildFormatMenu(QMenu *m);
    void buildSpecialFormatMenu(QMenu *m);
    void buildInsertMenu(QMenu *m);

    QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption);
    QMenu *addSubmenu(QMenu *menu, const char *name, const QString &caption);
    // An item, connected to its row of the table when it has one.
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &key = {});
    void connectRow(QAction *action);
    void addSeparator(QMenu *menu, const char *name);

    CommandContext &m_context;
    // Edycja's editing items, which the context menu shows too.
    QAction *Cofnij1 = nullptr;
    QAction *Ponw1 = nullptr;
    QAction *Wytnij1 = nullptr;
    QAction *Kopiuj1 = nullptr;
    QAction *Wklej1 = nullptr;
    QAction *Usu1 = nullptr;
    QAction *Zaznaczwszystko1 = nullptr;
    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
};
