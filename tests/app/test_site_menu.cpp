// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "sitetools/SiteDialog.h"

#include "support/QtPrinters.h"

#include <QMenu>

// Narzędzia holds the searches across a folder; the undo of a replace is
// enabled only once a replace of this run wrote a page.
TEST_F(MainFormFixture, ToolsOfferTheSearchAndReplaceAcrossAFolder)
{
    form->completeMenus();
    const QMenu *tools = form->findChild<QMenu *>(QStringLiteral("Narzdzia1"));
    ASSERT_TRUE(tools);
    QStringList captions;
    for (const QAction *a : tools->actions()) {
        if (a->objectName().contains(QLatin1String("wplikach")))
            captions << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Znajdzwplikach1=Znajdź w p&likach..."),
                                     QStringLiteral("Zamienwplikach1=&Zamień w plikach..."),
                                     QStringLiteral("Cofnijzamianewplikach1=&Cofnij zamianę w plikach")}));
    EXPECT_FALSE(form->item("Cofnijzamianewplikach1")->isEnabled());

    form->item("Znajdzwplikach1")->trigger();
    auto *find = form->findChild<TSiteDialog *>(QStringLiteral("SiteFindDialog1"));
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    // An untitled page searches the working folder.
    EXPECT_EQ(find->query().folder, QDir::cleanPath(QDir::currentPath()));
    form->item("Zamienwplikach1")->trigger();
    auto *replace = form->findChild<TSiteDialog *>(QStringLiteral("SiteReplaceDialog1"));
    ASSERT_TRUE(replace);
    EXPECT_TRUE(replace->isVisible());
}
