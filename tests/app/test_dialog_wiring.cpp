#include "MainFormFixture.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct DialogCase {
    const char *item;
    const char16_t *caption;
};

void PrintTo(const DialogCase &c, std::ostream *os)
{
    *os << c.item;
}

class ItemDialogs : public MainFormFixture, public testing::WithParamInterface<DialogCase>
{
};

} // namespace

// Each item shows its own dialog; Cancel leaves the document as it was.
TEST_P(ItemDialogs, ShowTheirDialogAndCancelChangesNothing)
{
    const DialogCase c = GetParam();
    setText(QStringLiteral("  text"));
    form->HTMLCode->moveCursor(QTextCursor::End);
    QString caption;
    {
        ModalAnswer cancel([&caption](QWidget *modal) {
            caption = modal->windowTitle();
            Modal::reject(modal);
        });
        form->item(c.item)->trigger();
    }
    EXPECT_EQ(caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(text(), QStringLiteral("  text"));
    EXPECT_EQ(selStart(), 6);
    EXPECT_FALSE(form->Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ItemDialogs,
    testing::Values(DialogCase{"Czcionka1", u"Czcionka"}, DialogCase{"Akapit1", u"Właściwości akapitu"},
                    DialogCase{"Listaopisowa1", u"Lista opisowa"},
                    DialogCase{"Rysunek1", u"podaj adres URL rysunku"},
                    DialogCase{"Odsyacz1", u"podaj adres URL dla odsyłacza"},
                    DialogCase{"Skrypt1", u"podaj język skryptu"}, DialogCase{"Tabel1", u"Wstaw tabelę"},
                    DialogCase{"Checkbox1", u"FormInputDialog"},
                    DialogCase{"Wielowierszowepoletekstowe1", u"Opcje pola tekstowego"},
                    DialogCase{"Applet1", u"Wstaw Applet"}, DialogCase{"Oprogramie2", u"O programie"}));

TEST_F(MainFormFixture, DialogsExistOnceFromStartUp)
{
    const char *const names[] = {"GetStringForm", "ColorDialog", "FontDialog", "ParagrafDialog",
                                 "DListDialog", "NewDListItem", "TableDialog", "FormInputDialog",
                                 "AppletDialog", "AboutBox", "TextareaDialog"};
    for (const char *name : names) {
        const auto found = form->findChildren<QDialog *>(QString::fromLatin1(name));
        EXPECT_EQ(found.size(), 1) << name;
    }
}

TEST_F(MainFormFixture, HeadingItemWritesItsLevel)
{
    form->item("H3")->trigger();
    EXPECT_EQ(text(), QStringLiteral("<H3></H3>"));
    EXPECT_EQ(selStart(), 4);
}

TEST_F(MainFormFixture, NumberedListItemThenEnterContinuesIt)
{
    setText(QStringLiteral("  <P>x"));
    form->HTMLCode->moveCursor(QTextCursor::End);
    form->item("Numerowanie1")->trigger();
    EXPECT_EQ(text(), QStringLiteral("  <P>x\r\n  <OL>\r\n    <LI>\r\n  </OL>"));
    QTest::keyClicks(form->HTMLCode, QStringLiteral("one"));
    key(Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("  <P>x\r\n  <OL>\r\n    <LI>one\r\n    <LI>\r\n  </OL>"));
}

TEST_F(MainFormFixture, FindKeyOpensTheFindDialogBesideTheEditor)
{
    setText(QStringLiteral("one two one"));
    key(Qt::Key_F, Qt::ControlModifier);
    auto *find = form->findChild<QDialog *>(QStringLiteral("FindDialog1"));
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    auto *field = find->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    field->setText(QStringLiteral("one"));
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(selLength(), 3);
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(selStart(), 8);
}

TEST_F(MainFormFixture, PolishLetterTypedInTheFindFieldFindsTheStoredLetter)
{
    form->HTMLCode->setFocus();
    QTest::sendKeyEvent(QTest::Click, form->HTMLCode, Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, form->HTMLCode, Qt::Key_unknown, QStringLiteral("ś"), Qt::NoModifier);
    form->Znajdz1Click();
    auto *find = form->findChild<QDialog *>(QStringLiteral("FindDialog1"));
    find->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ś"));
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(selStart(), 1);
    EXPECT_EQ(selLength(), 1);
}
