// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Set = CodePage::Set;

// Checks how a page on disk is read, shown and written in different character sets. Before each
// test a small page is written to a temporary folder and opened, and its bytes fit its declared
// set badly on purpose. The tests then reopen it in another set, which reads the same bytes anew,
// or convert it, which keeps the characters and changes the bytes. They compare the set, the text
// and status panel, and the bytes of the file after a save.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// ASSERT_TRUE needs a function that returns void, and leaves just this function when it fails. The
// file is flushed and closed when f goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The number is captured by value, so the returned answer can be kept and called after this
// function has ended.
ModalAnswer::Answer button(int standardButton)
{
    return [standardButton](QWidget *modal) { Modal::clickButton(modal, standardButton); };
}

// A Windows-1250 page that declares ISO-8859-2.
const QByteArray Page = "<meta charset=iso-8859-2><p>\x9C\xB9</p>";

class PageSets : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MainFormFixture::SetUp();
        file = dir.filePath(QStringLiteral("page.htm"));
        writeBytes(file, Page);
        ASSERT_TRUE(form->openDocument(file, false));
    }
    // Opens the File menu as a user does, which runs its enabling rule.
    void showFileMenu()
    {
        QMenu *menu = form->findChild<QMenu *>(QStringLiteral("Plik1"));
        ASSERT_TRUE(menu);
        emit menu->aboutToShow();
    }
    Set set() const { return form->htmlCode()->codePage().set(); }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(PageSets, ReopenedInEachSetTheFileStaysAsItWas)
{
    ASSERT_EQ(set(), Set::Iso8859_2);
    EXPECT_EQ(text(), QStringLiteral("<meta charset=iso-8859-2><p>\u009Cš</p>"));
    form->item("PonownieWindows1")->trigger();
    EXPECT_EQ(set(), Set::Windows1250);
    EXPECT_EQ(text(), QStringLiteral("<meta charset=iso-8859-2><p>śą</p>"));
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("Windows-1250 (deklaracja: iso-8859-2)"));
    EXPECT_FALSE(form->document().Modified);
    form->item("PonownieUTF1")->trigger();
    EXPECT_EQ(set(), Set::Utf8);
    form->item("PonownieISO1")->trigger();
    EXPECT_EQ(set(), Set::Iso8859_2);
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(readBytes(file), Page);
    // What the editor writes back is the file's bytes.
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(file), Page);
}

TEST_F(PageSets, ReopeningAModifiedDocumentAsksFirst)
{
    key(Qt::Key_X);
    {
        ModalAnswer cancel(button(QMessageBox::Cancel));
        form->item("PonownieWindows1")->trigger();
        EXPECT_TRUE(cancel.answered());
    }
    EXPECT_EQ(set(), Set::Iso8859_2);
    EXPECT_TRUE(form->document().Modified);
    EXPECT_TRUE(text().startsWith(u'x'));
    {
        ModalAnswer no(button(QMessageBox::No));
        form->item("PonownieWindows1")->trigger();
    }
    EXPECT_EQ(set(), Set::Windows1250);
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(readBytes(file), Page);
}

TEST_F(PageSets, FileItemsNeedAFileOrAnotherSet)
{
    showFileMenu();
    EXPECT_TRUE(form->item("Otwrzponownie1")->isEnabled());
    EXPECT_TRUE(form->item("KonwertujUTF1")->isEnabled());
    // The page is already in ISO-8859-2, so there is nothing to convert to that set.
    EXPECT_FALSE(form->item("KonwertujISO1")->isEnabled());
    // A new document has no file behind it that could be read again.
    form->Nowy1Click();
    showFileMenu();
    EXPECT_FALSE(form->item("Otwrzponownie1")->isEnabled());
}

TEST_F(PageSets, ConvertedPageIsSavedInUtf8AndOneUndoGivesItBack)
{
    form->item("KonwertujUTF1")->trigger();
    EXPECT_EQ(set(), Set::Utf8);
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("UTF-8"));
    EXPECT_TRUE(form->document().Modified);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(set(), Set::Iso8859_2);
    key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(file), QByteArray("<meta charset=utf-8><p>\xC2\x9C\xC5\xA1</p>"));
    form->item("KonwertujISO1")->trigger();
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(file), Page);
}

TEST_F(PageSets, ConvertingPageWithoutOtherTextMarksItModified)
{
    writeBytes(file, "<p>\xF3</p>");
    ASSERT_TRUE(form->openDocument(file, false));
    form->item("KonwertujUTF1")->trigger();
    EXPECT_TRUE(form->document().Modified);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(file), QByteArray("<p>\xC3\xB3</p>"));
}

// "P" and "K" belong to the preview and to Koniec: the new items take the
// first free letter of a word.
TEST_F(PageSets, NewFileItemsTakeFreeAccessKeys)
{
    EXPECT_EQ(form->item("Otwrzponownie1")->text(), QStringLiteral("Otwórz ponownie &jako"));
    EXPECT_EQ(form->item("KonwertujUTF1")->text(), QStringLiteral("Konwertuj na &UTF-8"));
    EXPECT_EQ(form->item("KonwertujISO1")->text(), QStringLiteral("Konwertuj na &ISO-8859-2"));
    EXPECT_EQ(form->item("PonownieISO1")->text(), QStringLiteral("&ISO-8859-2"));
    EXPECT_EQ(form->item("PonownieWindows1")->text(), QStringLiteral("&Windows-1250"));
    EXPECT_EQ(form->item("PonownieUTF1")->text(), QStringLiteral("&UTF-8"));
}
