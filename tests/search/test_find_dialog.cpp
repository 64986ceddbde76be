// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindDialog.h"
#include "search/TextSearch.h"

#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FindDialogTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        QObject::connect(&dialog, &TFindDialog::findNext, &edit,
                         [this] { TextSearch::findNext(edit, dialog); });
        EditorFixture::SetUp();
    }
    void open(const QString &word)
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Modal::child<QLineEdit>(&dialog, "Edit1")->setText(word);
    }
    void findNext() { Modal::child<QPushButton>(&dialog, "Button1")->click(); }
    std::pair<int, int> selection() const { return {selStart(), selLength()}; }
    // Presses find-next expecting the report that nothing was found.
    void findNothing()
    {
        QString shown;
        QString caption;
        ModalAnswer answer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            caption = box->windowTitle();
            Modal::clickButton(modal, QMessageBox::Ok);
        });
        findNext();
        EXPECT_EQ(shown, QStringLiteral("Nie znaleziono odpowiadającego tekstu!"));
        EXPECT_TRUE(caption.isEmpty());
    }

    TFindDialog dialog;
};

} // namespace

TEST_F(FindDialogTest, IsASmallWindowThatDoesNotBlock)
{
    open(QStringLiteral("x"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FindDialog1"));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Modal::child<QCheckBox>(&dialog, "CheckBox1")->text().remove(u'&'),
              QStringLiteral("Uwzględniaj wielkość liter"));
    EXPECT_EQ(Modal::child<QCheckBox>(&dialog, "CheckBox2")->text().remove(u'&'),
              QStringLiteral("Tylko całe wyrazy"));
    auto *find = Modal::child<QPushButton>(&dialog, "Button1");
    EXPECT_EQ(find->text().remove(u'&'), QStringLiteral("Znajdź następny"));
    EXPECT_TRUE(find->isDefault());
    EXPECT_EQ(Modal::child<QPushButton>(&dialog, "Button2")->text(), QStringLiteral("Anuluj"));
}

// Once something was found the dialog stays for another search text.
TEST_F(FindDialogTest, TwoOccurrencesThenTheReport)
{
    load(QStringLiteral("alpha beta alpha"), 16);
    open(QStringLiteral("alpha"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(0, 5));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(11, 5));
    EXPECT_TRUE(dialog.isVisible());
    findNothing();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(selection(), std::make_pair(11, 5));
}

TEST_F(FindDialogTest, FirstSearchWithoutAHitClosesTheDialog)
{
    load(QStringLiteral("alpha"), 0);
    open(QStringLiteral("beta"));
    findNothing();
    EXPECT_FALSE(dialog.isVisible());
    // Shown again, the dialog starts anew: a failure closes it again.
    open(QStringLiteral("alpha"));
    findNext();
    open(QStringLiteral("gamma"));
    findNothing();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FindDialogTest, SearchStartsBehindASelectionThatIsNoMatch)
{
    load(QStringLiteral("one two one"), 4, 3);
    open(QStringLiteral("one"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(8, 3));
}

TEST_F(FindDialogTest, HitAcrossLinesCountsBreaksTwice)
{
    load(QStringLiteral("ab\r\ncd\r\nCD"), 0);
    open(QStringLiteral("cd"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(4, 2));
    EXPECT_EQ(EditorText::selectedText(edit), QStringLiteral("cd"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(8, 2));
}

TEST_F(FindDialogTest, OptionsComeFromTheCheckBoxes)
{
    load(QStringLiteral("Sword word WORD"));
    open(QStringLiteral("WORD"));
    Modal::child<QCheckBox>(&dialog, "CheckBox1")->setChecked(true);
    Modal::child<QCheckBox>(&dialog, "CheckBox2")->setChecked(true);
    findNext();
    EXPECT_EQ(selection(), std::make_pair(11, 4));
}

TEST_F(FindDialogTest, EnterInTheFieldFindsAndEscCloses)
{
    load(QStringLiteral("x target"));
    open(QString());
    QLineEdit *field = Modal::child<QLineEdit>(&dialog, "Edit1");
    dialog.activateWindow();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("target"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(2, 6));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FindDialogTest, EmptySearchTextCannotBeSearched)
{
    open(QString());
    EXPECT_FALSE(Modal::child<QPushButton>(&dialog, "Button1")->isEnabled());
}

TEST_F(FindDialogTest, TextIsKeptBetweenShowings)
{
    load(QStringLiteral("abc"));
    open(QStringLiteral("zzz"));
    findNothing();
    dialog.show();
    QLineEdit *field = Modal::child<QLineEdit>(&dialog, "Edit1");
    EXPECT_EQ(field->text(), QStringLiteral("zzz"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("zzz"));
}

// The next Enter finds the next hit: it must not type over this one.
TEST_F(FindDialogTest, HitKeepsTheFocusInTheDialog)
{
    load(QStringLiteral("x y y y"));
    open(QStringLiteral("y"));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *field = Modal::child<QLineEdit>(&dialog, "Edit1");
    field->setFocus();
    for (const int at : {2, 4, 6}) {
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(selection(), std::make_pair(at, 1));
        EXPECT_TRUE(field->hasFocus());
    }
    EXPECT_EQ(EditorText::wholeText(edit), QStringLiteral("x y y y"));
}

TEST_F(FindDialogTest, HitIsScrolledIntoView)
{
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("line\r\n");
    load(text + QStringLiteral("target"), 0);
    edit.resize(300, 200);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    open(QStringLiteral("target"));
    findNext();
    const QRect caret = edit.cursorRect();
    EXPECT_TRUE(edit.viewport()->rect().contains(caret.center()));
}

TEST_F(FindDialogTest, CapitalPolishLettersFoldInEverySet)
{
    // "Żaba" in each set, found by "żaba" typed into the field.
    for (const CodePage page : {CodePage(CodePage::Set::Iso8859_2), CodePage(CodePage::Set::Windows1250),
                                CodePage(CodePage::Set::Utf8)}) {
        edit.loadText(QStringLiteral("x ") + page.decode(page.encode(u"Żaba ŁÓDŹ")), page);
        edit.moveCursor(QTextCursor::Start);
        open(QStringLiteral("żaba łódź"));
        findNext();
        EXPECT_EQ(selection(), std::make_pair(2, 9)) << page.name().toStdString();
    }
}

TEST_F(FindDialogTest, SearchTextGoesThroughTheDocumentsSet)
{
    // In Windows-1250 the letter is 0xB9, and 0xB1 shows as "±".
    const CodePage windows(CodePage::Set::Windows1250);
    edit.loadText(windows.decode("\xB1 \xB9"), windows);
    open(QStringLiteral("ą"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(2, 1));
    // ISO-8859-2 has no "±": the search text is its reference, as typing it would be.
    edit.loadText(QStringLiteral("x &#177;"));
    edit.moveCursor(QTextCursor::Start);
    open(QStringLiteral("±"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(2, 6));
}
