// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "forms/StyleForm.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>

namespace {

// Drives the style editor through its hidden menu action, once on a page without a style block and
// once on a page with a block that it refuses. Each test loads the text, sets up an answer for the
// modal window, triggers the action, and then compares the whole text and the Modified flag.
const QString Page = QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n</HTML>");

} // namespace

TEST_F(MainFormFixture, StyleEditorItemIsHiddenButItsCommandWorks)
{
    // One dialog for the whole run, built when first asked for.
    EXPECT_EQ(&form->dialogs().StyleDialog(), &form->dialogs().StyleDialog());
    EXPECT_EQ(form->findChildren<TStyleDialog *>().size(), 1);
    QAction *item = form->item("EdytorStylw1");
    EXPECT_FALSE(item->isVisible());
    setText(Page);
    {
        ModalAnswer answer([](QWidget *m) {
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Edytor Stylów"));
            QTest::keyClicks(Modal::child<QComboBox>(m, "ComboBox1"), QStringLiteral("P"));
            Modal::selectItem(m, "ComboBox3", QStringLiteral("color"));
            Modal::click(m, "SpeedButton3");
            Modal::clickOk(m);
        });
        item->trigger();
    }
    EXPECT_EQ(text(), QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n"
                                     "    <STYLE TYPE=\"text/css\">\r\n    <!--\r\n"
                                     "      P          {color:black; }\r\n    -->\r\n"
                                     "    </STYLE>\r\n  </HEAD>\r\n</HTML>"));
    EXPECT_TRUE(form->document().Modified);
}

TEST_F(MainFormFixture, StyleEditorItemLeavesABlockItCannotReadAlone)
{
    const QString page =
        QStringLiteral("<HTML>\r\n  <HEAD>\r\n<STYLE>\r\n@media print { P {x:1} }\r\n</STYLE>\r\n"
                       "  </HEAD>\r\n</HTML>");
    setText(page);
    QString caption;
    {
        ModalAnswer answer([&caption](QWidget *m) {
            caption = m->windowTitle();
            Modal::clickButton(m, QMessageBox::Ok);
        });
        form->item("EdytorStylw1")->trigger();
    }
    EXPECT_EQ(caption, QStringLiteral("Edytor Stylów"));
    EXPECT_EQ(text(), page);
    EXPECT_FALSE(form->document().Modified);
}
