// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "addins/DialogDefinition.h"
#include "app/MainDialogs.h"
#include "editor/HTMLCodeEdit.h"
#include "pickers/FileChooser.h"

#include "support/ModalHelper.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextDocument>

// No add-ins lie beside the test program: the tables are there, empty.
TEST_F(MainFormFixture, StartUpLeavesTheAddinTablesFull)
{
    EXPECT_EQ(form->pluginTexts().size(), 255);
    for (int n = 1; n <= 255; ++n)
        EXPECT_EQ(form->addinDialogs().dialog(n), nullptr) << n;
    const QMenu *insert = form->findChild<QMenu *>(QStringLiteral("Wstaw1"));
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->actions().last()->objectName(), QStringLiteral("Applet1"));
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("OpenDialog2")), nullptr);
    TFileChooser &files = form->dialogs().OpenDialog2();
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("OpenDialog2")), &files);
}

// The menu item's number picks the template; a number outside 1 to 255
// runs nothing.
TEST_F(MainFormFixture, AnAddinTakesTheTemplateOfItsNumber)
{
    form->pluginTexts()[15] = QStringLiteral("sixteen");
    QAction item;
    for (const int n : {16, 15, 0, 300, -1}) {
        item.setData(n);
        form->PluginClicked(&item);
    }
    EXPECT_EQ(text(), QStringLiteral("sixteen"));
}

// The caret's line is prepared only after OK: Esc in an add-in's dialog
// leaves the text, the caret and the undo stack as they were.
TEST_F(MainFormFixture, EscInAnAddinsDialogLeavesTheTextAsItWas)
{
    const DialogParse parsed = DialogDefinition::parse("Test;300;100\r\neditA;8;8;200;21;\r\n");
    ASSERT_TRUE(parsed.definition);
    form->addinDialogs().define(7, *parsed.definition, {}, form.get());
    form->pluginTexts()[6] = QStringLiteral("<LI>\\eA");
    QAction item;
    item.setData(7);
    for (const int caret : {10, 4}) {
        setText(QStringLiteral("    <UL>\r\n"));
        select(caret, 0);
        const int undoSteps = form->htmlCode()->document()->availableUndoSteps();
        {
            ModalAnswer esc([](QWidget *modal) {
                // A late activation of the window below would take the keys away.
                EXPECT_TRUE(Modal::activeAgain(modal));
                Modal::type(modal, "editA", QStringLiteral("x"));
                QTest::keyClick(Modal::focused(modal), Qt::Key_Escape);
            });
            form->PluginClicked(&item);
            EXPECT_TRUE(esc.answered());
        }
        EXPECT_EQ(text(), QStringLiteral("    <UL>\r\n"));
        EXPECT_EQ(selStart(), caret);
        EXPECT_EQ(form->htmlCode()->document()->availableUndoSteps(), undoSteps);
    }
}
