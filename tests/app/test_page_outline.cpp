// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/PageTools.h"
#include "html/PageOutline.h"
#include "tools/OutlinePanel.h"

#include "support/QtPrinters.h"

#include <QTextBlock>
#include <QTreeWidget>

namespace {

const char *const ThreeHeadings = "<html><body>\r\n<h1>Strona</h1>\r\n<p>wstęp</p>\r\n"
                                  "  <h2>Pierwszy <b>rozdział</b></h2>\r\n<a name=\"tu\"></a>\r\n"
                                  "<h2>Drugi</h2>\r\n<table summary=\"Ceny\"></table>\r\n</body></html>";

class PageOutlinePanel : public MainFormFixture
{
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        setText(QString::fromUtf8(ThreeHeadings));
    }

    // Shows the panel from its menu item and waits for its reading.
    OutlinePanel &shown()
    {
        form->item("Strukturastrony1")->setChecked(true);
        OutlinePanel *panel = form->findChild<OutlinePanel *>(QStringLiteral("OutlinePanel1"));
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->isCurrent(); }, 5000));
        return *panel;
    }
    // The rows, each after ". " for every row above it in the tree.
    static QStringList rows(const QTreeWidget &tree)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
            QString indent;
            for (const QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                indent += QStringLiteral(". ");
            out << indent + (*it)->text(0) + u' ' + (*it)->text(1);
        }
        return out;
    }
    int caretLine() const { return form->htmlCode()->textCursor().block().blockNumber() + 1; }
    int caretColumn() const { return form->htmlCode()->textCursor().positionInBlock() + 1; }
};

} // namespace

TEST_F(PageOutlinePanel, ListsThePageAndEnterGoesToTheSecondHeading)
{
    OutlinePanel &panel = shown();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.tree().hasFocus());
    EXPECT_EQ(rows(panel.tree()), (QStringList{u"H1 Strona 2"_qs, u". H2 Pierwszy rozdział 4"_qs,
                                               u". . Kotwica: tu 5"_qs, u". H2 Drugi 6"_qs,
                                               u". . Tabela: Ceny 7"_qs}));
    EXPECT_EQ(panel.tree().currentItem()->text(0), QStringLiteral("H1 Strona"));

    QTest::keyClick(&panel.tree(), Qt::Key_Down);
    QTest::keyClick(&panel.tree(), Qt::Key_Return);
    EXPECT_EQ(caretLine(), 4);
    EXPECT_EQ(caretColumn(), 3);
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    // The page is only read.
    EXPECT_EQ(text(), QString::fromUtf8(ThreeHeadings));
    EXPECT_FALSE(form->document().Modified);
}

TEST_F(PageOutlinePanel, DoubleClickGoesToTheTable)
{
    OutlinePanel &panel = shown();
    QTreeWidgetItem *table = panel.tree().topLevelItem(0)->child(1)->child(0);
    ASSERT_NE(table, nullptr);
    const QRect place = panel.tree().visualItemRect(table);
    ASSERT_TRUE(panel.tree().viewport()->rect().contains(place.center()));
    // The first click makes the row the one pressed, as a real double click does.
    QTest::mouseClick(panel.tree().viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(panel.tree().viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(caretLine(), 7);
    EXPECT_EQ(caretColumn(), 1);
}

TEST_F(PageOutlinePanel, EscGivesTheKeyboardBackAndThePanelStays)
{
    OutlinePanel &panel = shown();
    ASSERT_TRUE(panel.tree().hasFocus());
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(form->item("Strukturastrony1")->isChecked());
}

// An edit shows once the typing pauses; the row the user folded stays
// folded and the current row stays current.
TEST_F(PageOutlinePanel, FollowsAnEditAfterAPause)
{
    OutlinePanel &panel = shown();
    QTreeWidgetItem *second = panel.tree().topLevelItem(0)->child(1);
    second->setExpanded(false);
    panel.tree().setCurrentItem(second);
    form->htmlCode()->setFocus();
    form->htmlCode()->setCaretInLine(2, 0);
    for (const QChar c : QStringLiteral("<h3>Nowy</h3>"))
        QTest::keyClick(form->htmlCode(), c.toLatin1());
    EXPECT_FALSE(panel.isCurrent());
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.isCurrent(); }, 5000));
    EXPECT_EQ(rows(panel.tree()), (QStringList{u"H1 Strona 2"_qs, u". H3 Nowy 3"_qs, u". H2 Pierwszy rozdział 4"_qs,
                                               u". . Kotwica: tu 5"_qs, u". H2 Drugi 6"_qs,
                                               u". . Tabela: Ceny 7"_qs}));
    const QTreeWidgetItem *drugi = panel.tree().topLevelItem(0)->child(2);
    EXPECT_EQ(drugi->text(0), QStringLiteral("H2 Drugi"));
    EXPECT_FALSE(drugi->isExpanded());
    EXPECT_EQ(panel.tree().currentItem(), drugi);
    EXPECT_TRUE(panel.tree().topLevelItem(0)->child(1)->isExpanded());
}

// Hidden, the panel reads nothing; shown again, it reads the page as it
// is then, a new page too.
TEST_F(PageOutlinePanel, HiddenItWaitsAndShownItReadsAgain)
{
    OutlinePanel &panel = shown();
    QAction *item = form->item("Strukturastrony1");
    item->setChecked(false);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    setText(QStringLiteral("<H4>Inna strona</H4>"));
    QTest::qWait(500);
    EXPECT_FALSE(panel.isCurrent());
    EXPECT_EQ(panel.tree().topLevelItemCount(), 1);

    item->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.isCurrent(); }, 5000));
    EXPECT_EQ(rows(panel.tree()), QStringList{u"H4 Inna strona 1"_qs});
    setText(QStringLiteral("<h1>Trzecia</h1>"));
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.isCurrent(); }, 5000));
    EXPECT_EQ(rows(panel.tree()), QStringList{u"H1 Trzecia 1"_qs});
}

TEST_F(PageOutlinePanel, ItsCloseButtonClearsTheItem)
{
    OutlinePanel &panel = shown();
    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(form->item("Strukturastrony1")->isChecked());
}

TEST_F(PageOutlinePanel, SaysHowManyItLeftOut)
{
    QString page;
    for (int i = 0; i < PageOutline::MaxEntries + 3; ++i)
        page += QStringLiteral("<h2>%1</h2>\r\n").arg(i);
    setText(page);
    OutlinePanel &panel = shown();
    const QTreeWidget &tree = panel.tree();
    ASSERT_EQ(tree.topLevelItemCount(), PageOutline::MaxEntries + 1);
    EXPECT_EQ(tree.topLevelItem(PageOutline::MaxEntries - 1)->text(0), QStringLiteral("H2 9999"));
    EXPECT_EQ(tree.topLevelItem(PageOutline::MaxEntries)->text(0), QStringLiteral("... i 3 dalszych"));
}
