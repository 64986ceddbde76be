// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

namespace {

// Starting page for the title test. The HEAD holds one empty line, and the breaks are \r\n because
// text() is compared with that form.
const QString Skeleton = QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n  <BODY>\r\n\r\n  </BODY>\r\n</HTML>");

struct ItemCase {
    const char *item;
    const char16_t *caption;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ItemCase. Without it a case would be printed as raw bytes.
void PrintTo(const ItemCase &c, std::ostream *os)
{
    *os << c.item;
}

class DocumentItems : public MainFormFixture, public testing::WithParamInterface<ItemCase>
{
};

class DocumentMenu : public MainFormFixture
{
protected:
    // Opens the HEAD submenu as the user does, which applies its rule.
    void openHeadMenu()
    {
        // popup() returns at once where exec() would block, so the test can wait for the menu and
        // hide it itself. processEvents() then delivers what the closing left in the queue.
        auto *head = form->findChild<QMenu *>(QStringLiteral("HEAD1"));
        head->popup(form->mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(head));
        head->hide();
        QCoreApplication::processEvents();
    }
    // Qt reports a hidden item as disabled, so the hidden style editor item
    // is left out.
    bool headItemsEnabled(bool expected) const
    {
        // Stays true only while all four items match expected. headItemsEnabled(false) therefore
        // demands that each is disabled, which is stricter than negating headItemsEnabled(true).
        bool same = true;
        for (const char *name : {"Tytustrony1", "Wersjastrony1", "Podstawaadrdsowania1", "metaISO1"})
            same = same && form->item(name)->isEnabled() == expected;
        return same;
    }
    // Triggers an item whose text prompt gets typed and OK.
    void answerPrompt(const char *item, const QString &typed)
    {
        // Has to exist before trigger(), which does not return until the modal prompt is closed.
        ModalAnswer answer([&](QWidget *m) {
            QTest::keyClicks(Modal::field(m, "Edit1"), typed);
            Modal::clickOk(m);
        });
        form->item(item)->trigger();
    }
};

} // namespace

TEST_P(DocumentItems, OpenTheirDialogAndCancelChangesNothing)
{
    setText(QStringLiteral("<HEAD></HEAD>"));
    QString caption;
    {
        ModalAnswer cancel([&caption](QWidget *m) {
            caption = m->windowTitle();
            Modal::reject(m);
        });
        form->item(GetParam().item)->trigger();
    }
    EXPECT_EQ(caption, QString::fromUtf16(GetParam().caption));
    EXPECT_EQ(text(), QStringLiteral("<HEAD></HEAD>"));
    EXPECT_FALSE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, DocumentItems,
    testing::Values(ItemCase{"Zwykly1", u"Opcje ciała dokumentu"}, ItemCase{"Ramki1", u"Opcje Ramek"},
                    ItemCase{"RamkiZwyk1", u"Opcje Ramek"}, ItemCase{"Tytustrony1", u"podaj tytuł strony"},
                    ItemCase{"Wersjastrony1", u"podaj ciąg znaków jako wersję strony"},
                    ItemCase{"Podstawaadrdsowania1", u"podaj adres URL będący podstawą adresowania"}),
    PrintedName());

// NewFrameOptions is counted although only the other two are asked for. A size of 1 rules out a
// missing dialog as well as a second copy.
TEST_F(DocumentMenu, DialogsExistOnce)
{
    form->dialogs().BodyOptions();
    form->dialogs().FramesOptions();
    for (const char *name : {"BodyOptions", "FramesOptions", "NewFrameOptions"})
        EXPECT_EQ(form->findChildren<QDialog *>(QString::fromLatin1(name)).size(), 1) << name;
}

TEST_F(DocumentMenu, PlainPageThenTitleKeyAndHeadItems)
{
    {
        ModalAnswer answer([](QWidget *m) {
            QTest::keyClicks(Modal::child<QComboBox>(m, "ComboBox1")->lineEdit(), QStringLiteral("red"));
            Modal::clickOk(m);
        });
        form->item("Zwykly1")->trigger();
    }
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 5), QStringLiteral("  <BODY bgColor=\"red\">"));
    EXPECT_EQ(selStart(), 18);
    EXPECT_TRUE(form->document().Modified);

    {
        ModalAnswer answer([](QWidget *m) {
            QTest::keyClicks(Modal::field(m, "Edit1"), QStringLiteral("Strona"));
            Modal::clickOk(m);
        });
        key(Qt::Key_T, Qt::ControlModifier);
    }
    answerPrompt("Wersjastrony1", QStringLiteral("2"));
    form->item("metaISO1")->trigger();
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 1), QStringLiteral("  <HEAD>"));
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 2),
              QStringLiteral("    <meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">"));
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 3), QStringLiteral("    <nextid n=\"2\">"));
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 4), QStringLiteral("    <Title>Strona</Title>"));
}

TEST_F(DocumentMenu, FramesetWithBodyAsksBothDialogs)
{
    setText(QStringLiteral("abc"));
    // One trigger() opens two dialogs in a row, so the second answer is made inside the first
    // callback, after its OK. It is held out here to outlive that callback.
    std::unique_ptr<ModalAnswer> body;
    {
        ModalAnswer frames([&body](QWidget *m) {
            Modal::clickOk(m);
            body = std::make_unique<ModalAnswer>(Modal::accept);
        });
        form->item("RamkiZwyk1")->trigger();
    }
    body.reset();
    EXPECT_TRUE(text().contains(QStringLiteral("  <FRAMESET cols=\"50%,50%\" >\r\n  </FRAMESET>\r\n"
                                               "  <NOFRAMES>\r\n  <BODY>\r\n")));
    // The page is put in front of the text that was there, which is kept.
    EXPECT_TRUE(text().endsWith(QStringLiteral("</HTML>abc")));
}

TEST_F(DocumentMenu, OpeningTheHeadSubmenuAppliesTheHeadRule)
{
    // Lower-case tags count as a HEAD, while the later HEAD with an attribute turns the items off.
    // The menu is reopened after each setText() because opening it is what refreshes them.
    setText(QStringLiteral("<html><head>\n</head>"));
    openHeadMenu();
    EXPECT_TRUE(headItemsEnabled(true));
    EXPECT_FALSE(form->item("EdytorStylw1")->isVisible());
    setText(QStringLiteral("<HEAD lang=\"pl\">\n</HEAD>"));
    openHeadMenu();
    EXPECT_TRUE(headItemsEnabled(false));
    EXPECT_FALSE(form->item("EdytorStylw1")->isVisible());
}

// The second title replaces the first instead of adding a line or joining "Pierwsza" and "Druga".
// The skeleton's empty line stays below it.
TEST_F(DocumentMenu, TitleKeyTwiceLeavesOneTitle)
{
    setText(Skeleton);
    for (const char *title : {"Pierwsza", "Druga"}) {
        ModalAnswer answer([title](QWidget *m) {
            QTest::keyClicks(Modal::field(m, "Edit1"), QString::fromLatin1(title));
            Modal::clickOk(m);
        });
        key(Qt::Key_T, Qt::ControlModifier);
    }
    EXPECT_EQ(text(), QStringLiteral("<HTML>\r\n  <HEAD>\r\n    <Title>Druga</Title>\r\n\r\n  </HEAD>\r\n\r\n"
                                     "  <BODY>\r\n\r\n  </BODY>\r\n</HTML>"));
}
