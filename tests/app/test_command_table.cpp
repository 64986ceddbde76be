// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/CommandTable.h"

#include <QMenu>
#include <QSet>

#include <cstring>

namespace {

// The names of the menus' items and submenus, depth first, in the menus'
// order; the add-ins' items, which run their own templates, left out.
void collect(const QMenu &menu, QStringList &names)
{
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator() || a->objectName().startsWith(QLatin1String("Addin")))
            continue;
        names.append(a->objectName());
        if (a->menu())
            collect(*a->menu(), names);
    }
}

QStringList menuNames(TForm1 &form)
{
    QStringList names;
    for (const char *top : {"Plik1", "Edycja1", "Narzdzia1", "Oprogramie1", "HTML1", "Polskieznaki1",
                               "Znakispecjalne1", "Format1", "Formatspecjalny1", "Wstaw1"})
        collect(*form.findChild<QMenu *>(QString::fromLatin1(top)), names);
    return names;
}

} // namespace

// Each row names one item of the menus, in the menus' order, but for the
// window's own key (Shift+F3); no item is named twice.
TEST_F(MainFormFixture, TheTableNamesTheMenusItemsInTheirOrder)
{
    form->completeMenus();
    const QStringList items = menuNames(*form);
    QStringList rows;
    QSet<QString> distinct;
    for (const CommandRow &row : CommandTable::rows()) {
        const QString name = QString::fromLatin1(row.name);
        EXPECT_FALSE(distinct.contains(name)) << row.name;
        distinct.insert(name);
        EXPECT_EQ(form->findChildren<QAction *>(name).size(), 1) << row.name;
        if (name != QLatin1String("Znajdzpoprzedni1"))
            rows.append(name);
    }
    QStringList itemsWithRows;
    for (const QString &name : items) {
        if (CommandTable::find(name.toLatin1().constData()))
            itemsWithRows.append(name);
    }
    EXPECT_EQ(rows, itemsWithRows);
}

// Every item that is no submenu runs a command of the table; a submenu's row
// holds only its rule.
TEST_F(MainFormFixture, EveryItemRunsItsRow)
{
    form->completeMenus();
    for (const QString &name : menuNames(*form)) {
        const QAction *item = form->findChild<QAction *>(name);
        const CommandRow *row = CommandTable::find(name.toLatin1().constData());
        if (item->menu()) {
            EXPECT_TRUE(!row || (!row->run && row->enabled)) << name.toStdString();
            continue;
        }
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_TRUE(row->run) << name.toStdString();
    }
    EXPECT_EQ(CommandTable::find("NoSuchItem1"), nullptr);
}
