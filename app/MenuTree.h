#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class TForm1;

// The main menu in two rows; each item's triggered signal goes straight to
// its handler on the window. Holds the items that the enabling rules switch
// and the menus that others extend.
class MenuTree
{
public:
    // Builds every menu into form's menu widget.
    explicit MenuTree(TForm1 &form);

    // The keys of every item, which the editor must leave to the menu.
    QList<QKeySequence> shortcuts() const;

    QMenu *Edycja1 = nullptr;
    QAction *Wytnij1 = nullptr;
    QAction *Kopiuj1 = nullptr;
    QAction *Wklej1 = nullptr;
    QAction *Usu1 = nullptr;

    QMenu *HEAD1 = nullptr;
    // The items that need a complete HEAD element.
    QList<QAction *> headItems;

    QMenu *Wstaw1 = nullptr;

private:
    void buildFileMenu(QMenuBar *bar);
    void buildEditMenu(QMenuBar *bar);
    void buildAboutMenu(QMenuBar *bar);
    void buildDocumentMenu(QMenuBar *bar);
    void buildPolishMenu(QMenuBar *bar);
    void buildSpecialCharsMenu(QMenuBar *bar);
    void buildFormatMenu(QMenuBar *bar);
    void buildSpecialFormatMenu(QMenuBar *bar);
    void buildInsertMenu(QMenuBar *bar);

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
    QList<QAction *> m_items;
};
