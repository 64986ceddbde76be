// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/MainDialogs.h"
#include "pickers/FileChooser.h"

#include <QAction>
#include <QMenu>

// No add-ins lie beside the test program: the tables are there, empty.
TEST_F(MainFormFixture, StartUpLeavesTheAddinTablesFull)
{
    EXPECT_EQ(form->PluginText.size(), 255);
    // Dialog numbers start at 1 and include 255; without an add-in each gives null.
    for (int n = 1; n <= 255; ++n)
        EXPECT_EQ(form->AddinDialogs.dialog(n), nullptr) << n;
    const QMenu *insert = form->findChild<QMenu *>(QStringLiteral("Wstaw1"));
    ASSERT_TRUE(insert);
    // The menu still ends with its own item, so nothing was appended after it.
    EXPECT_EQ(insert->actions().last()->objectName(), QStringLiteral("Applet1"));
    // Must come before the call below, which brings the chooser into being under the form.
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("OpenDialog2")), nullptr);
    TFileChooser &files = form->dialogs().OpenDialog2();
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("OpenDialog2")), &files);
}
