// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm1;

// The main menu in two rows; each item's triggered signal goes straight to
// its handler on the window. Holds the items that the enabling rules switch
// and the menus that others extend. The rows and their menus come first, the
// items on their own: the first window shows only the menus' captions.
class MenuTree
{
public:
    // Builds the two rows and their menus, still empty, into form's menu widget.
    explicit MenuTree(TForm1 &form);

    // Fills every menu with its items and submenus; called once.
    void buildItems();

    // The menus of both rows, in their order.
    QList<QMenu *> menus() const;
    // The keys of every item, which the editor must leave to the menu.
    QList<QKeySequence> shortcuts() const;

    QMenu *Plik1 = nullptr;
    // Enabled while a window that ended left unsaved text behind.
    QAction *Odzyskajtekst1 = nullptr;
    // The document's file read again in another set; the page converted.
    QMenu *Otwrzponownie1 = nullptr;
    QAction *KonwertujUTF1 = nullptr;
    QAction *KonwertujISO1 = nullptr;
    // How the page's lines end when it is saved; its items show the page's.
    QMenu *Koncewierszy1 = nullptr;

    QMenu *Edycja1 = nullptr;
    QAction *Cofnij1 = nullptr;
    QAction *Ponw1 = nullptr;
    QAction *Wytnij1 = nullptr;
    QAction *Kopiuj1 = nullptr;
    QAction *Wklej1 = nullptr;
    QAction *Usu1 = nullptr;
    QAction *Zaznaczwszystko1 = nullptr;
    // A new menu (the caller owns it) of Edycja's editing items themselves,
    // from Cofnij to Zaznacz wszystko: the editor's context menu says and
    // does what Edycja does.
    QMenu *editingMenu(QWidget *parent) const;

    // Built with the items, as are the other submenus.
    QMenu *HEAD1 = nullptr;
    // The items that need a complete HEAD element.
    QList<QAction *> headItems;

    QMenu *Wstaw1 = nullptr;
    // Checkable; disabled, saying so, when the dictionary is not installed.
    QAction *Pisownia1 = nullptr;

private:
    void buildFileMenu(QMenu *m);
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
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &key = {});
    // An item whose triggered signal runs handler on the window; a handler
    // shared by several items is told which one was clicked.
    template <typename Handler>
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &key, Handler handler);
    void addSeparator(QMenu *menu, const char *name);

    TForm1 &m_form;
    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
};
