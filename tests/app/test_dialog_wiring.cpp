// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include "app/MainDialogs.h"
#include "search/FindDialog.h"
#include "forms/AboutForm.h"
#include "forms/AppletForm.h"
#include "forms/BodyForm.h"
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/FormInputForm.h"
#include "forms/FramesForm.h"
#include "forms/NewDListItemForm.h"
#include "forms/NewFrameForm.h"
#include "forms/ParagrafForm.h"
#include "forms/StyleForm.h"
#include "forms/TableForm.h"
#include "forms/TextareaForm.h"
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the main window's commands through to their dialogs and the editor. Menu items must open
// the dialog with the right caption, dialogs are built on demand and once, file choosers start in
// the start-up folder, and Find selects one match after another. Modal dialogs are answered by a
// ModalAnswer made before the item is triggered. The Find dialog is modeless, so its tests fetch
// it as a child of the form and work its field and button directly.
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
    form->htmlCode()->moveCursor(QTextCursor::End);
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
    EXPECT_FALSE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ItemDialogs,
    testing::Values(DialogCase{"Czcionka1", u"Czcionka"}, DialogCase{"Akapit1", u"Właściwości akapitu"},
                    DialogCase{"Listaopisowa1", u"Lista opisowa"},
                    DialogCase{"Rysunek1", u"podaj adres URL rysunku"},
                    DialogCase{"Odsyacz1", u"podaj adres URL dla odsyłacza"},
                    DialogCase{"Skrypt1", u"podaj język skryptu"}, DialogCase{"Tabel1", u"Wstaw tabelę"},
                    DialogCase{"Checkbox1", u"Pole formularza"},
                    DialogCase{"Wielowierszowepoletekstowe1", u"Opcje pola tekstowego"},
                    DialogCase{"Applet1", u"Wstaw Applet"}, DialogCase{"Oprogramie2", u"O programie"}),
    PrintedName());

// The first window shows before any dialog window is built; each is built
// when first asked for, and only once.
TEST_F(MainFormFixture, DialogsAreBuiltOnceAtTheirFirstUse)
{
    // Has to come before the first call of a getter, since the form owns the dialogs as children
    // once they are built.
    EXPECT_TRUE(form->findChildren<QDialog *>().isEmpty());
    using Get = QDialog *(*)(MainDialogs &);
    const std::pair<const char *, Get> dialogs[] = {
        {"GetStringForm", [](MainDialogs &d) -> QDialog * { return &d.GetStringForm(); }},
        {"ColorDialog", [](MainDialogs &d) -> QDialog * { return &d.ColorDialog(); }},
        {"NewFrameOptions", [](MainDialogs &d) -> QDialog * { return &d.NewFrameOptions(); }},
        {"BodyOptions", [](MainDialogs &d) -> QDialog * { return &d.BodyOptions(); }},
        {"FramesOptions", [](MainDialogs &d) -> QDialog * { return &d.FramesOptions(); }},
        {"FontDialog", [](MainDialogs &d) -> QDialog * { return &d.FontDialog(); }},
        {"ParagrafDialog", [](MainDialogs &d) -> QDialog * { return &d.ParagrafDialog(); }},
        {"NewDListItem", [](MainDialogs &d) -> QDialog * { return &d.NewDListItem(); }},
        {"DListDialog", [](MainDialogs &d) -> QDialog * { return &d.DListDialog(); }},
        {"TableDialog", [](MainDialogs &d) -> QDialog * { return &d.TableDialog(); }},
        {"FormInputDialog", [](MainDialogs &d) -> QDialog * { return &d.FormInputDialog(); }},
        {"AppletDialog", [](MainDialogs &d) -> QDialog * { return &d.AppletDialog(); }},
        {"AboutBox", [](MainDialogs &d) -> QDialog * { return &d.AboutBox(); }},
        {"TextareaDialog", [](MainDialogs &d) -> QDialog * { return &d.TextareaDialog(); }},
        {"StyleDialog", [](MainDialogs &d) -> QDialog * { return &d.StyleDialog(); }},
        {"FindDialog1", [](MainDialogs &d) -> QDialog * { return &d.FindDialog1(); }},
    };
    for (const auto &[name, get] : dialogs) {
        // The first call builds the dialog and the second must return the same pointer. The object
        // name has to match the getter's name because dialogs are also looked up by it, as the
        // Find tests do with FindDialog1.
        QDialog *first = get(form->dialogs());
        EXPECT_EQ(first->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(get(form->dialogs()), first) << name;
        // Building a dialog must not show it; that is left to the command that uses it.
        EXPECT_FALSE(first->isVisible()) << name;
    }
    // A second pass, when all the dialogs exist: a name found twice means that a dialog was built
    // again or shares its name with another.
    for (const auto &[name, get] : dialogs)
        EXPECT_EQ(form->findChildren<QDialog *>(QString::fromLatin1(name)).size(), 1) << name;
}

// A chooser built after the working folder moved still first opens where a
// chooser built at start-up would have: in the folder current at start.
TEST_F(MainFormFixture, ChooserBuiltLateOpensInTheStartFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // Read before open(), which moves the current folder to that of the page. Canonical paths are
    // compared because a temporary folder may be reached through a symbolic link.
    const QString start = QDir::current().canonicalPath();
    open({page.fileName()});
    // If the folder had not moved, the checks below would pass without proving anything.
    ASSERT_EQ(QDir::current().canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(form->dialogs().OpenDialog2().directory().canonicalPath(), start);
    // The prompt has a file chooser of its own, which must start in the same folder as the one
    // MainDialogs hands out.
    auto *prompt = form->dialogs().GetStringForm().findChild<QFileDialog *>(QStringLiteral("OpenDialog1"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->directory().canonicalPath(), start);
}

TEST_F(MainFormFixture, HeadingItemWritesItsLevel)
{
    form->item("H3")->trigger();
    EXPECT_EQ(text(), QStringLiteral("<H3></H3>"));
    // The caret stands between the tags, behind the four characters of <H3>, ready for the
    // heading's text.
    EXPECT_EQ(selStart(), 4);
}

TEST_F(MainFormFixture, NumberedListItemThenEnterContinuesIt)
{
    setText(QStringLiteral("  <P>x"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    form->item("Numerowanie1")->trigger();
    EXPECT_EQ(text(), QStringLiteral("  <P>x\r\n  <OL>\r\n    <LI>\r\n  </OL>"));
    QTest::keyClicks(form->htmlCode(), QStringLiteral("one"));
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
    // Modeless, so the editor stays usable and the test can click the button without a
    // ModalAnswer.
    EXPECT_FALSE(find->isModal());
    auto *field = find->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    field->setText(QStringLiteral("one"));
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(selLength(), 3);
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    // The second click goes on behind the match at 0 and finds the other "one" at 8, after "one
    // two ".
    EXPECT_EQ(selStart(), 8);
}

TEST_F(MainFormFixture, PolishLetterTypedInTheFindFieldFindsTheStoredLetter)
{
    form->htmlCode()->setFocus();
    QTest::sendKeyEvent(QTest::Click, form->htmlCode(), Qt::Key_unknown, QStringLiteral("ą"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, form->htmlCode(), Qt::Key_unknown, QStringLiteral("ś"), Qt::NoModifier);
    form->Znajdz1Click();
    auto *find = form->findChild<QDialog *>(QStringLiteral("FindDialog1"));
    find->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ś"));
    find->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(selStart(), 1);
    EXPECT_EQ(selLength(), 1);
}
