#include "app/FindDialog.h"
#include "app/TextSearch.h"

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

// Works the find dialog through its own widgets and checks which text it selects in an editor. A
// click on Button1 makes the dialog emit findNext, which the fixture connects to
// TextSearch::findNext; that searches edit by the dialog's word and options and selects the hit. A
// test loads its text, calls open() with the word and then findNext(), or findNothing() where a
// report is expected. Hits are compared as a start counted from 0 and a length, with a line break
// counting as two characters.
class FindDialogTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // With edit as the context object, the connection ends as soon as either side is
        // destroyed.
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
        // Must stand ready before findNext(), which does not return until the box is closed. If no
        // box comes, shown stays empty and the comparison below fails.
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
    // The ampersand of the access key is removed, so the check does not depend on which letter
    // carries it.
    EXPECT_EQ(Modal::child<QCheckBox>(&dialog, "CheckBox1")->text().remove(u'&'),
              QStringLiteral("Uwzględniaj wielkość liter"));
    EXPECT_EQ(Modal::child<QCheckBox>(&dialog, "CheckBox2")->text().remove(u'&'),
              QStringLiteral("Tylko całe wyrazy"));
    auto *find = Modal::child<QPushButton>(&dialog, "Button1");
    EXPECT_EQ(find->text().remove(u'&'), QStringLiteral("Znajdź następny"));
    EXPECT_TRUE(find->isDefault());
    EXPECT_EQ(Modal::child<QPushButton>(&dialog, "Button2")->text(), QStringLiteral("Anuluj"));
}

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
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(selection(), std::make_pair(11, 5));
}

TEST_F(FindDialogTest, SearchStartsBehindASelectionThatIsNoMatch)
{
    // Selects "two", characters 4 to 6. The search goes on behind it and finds the "one" at 8, not
    // the one at 0.
    load(QStringLiteral("one two one"), 4, 3);
    open(QStringLiteral("one"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(8, 3));
}

TEST_F(FindDialogTest, HitAcrossLinesCountsBreaksTwice)
{
    // CR and LF count as one each: "cd" starts at 2 + 2 = 4 and "CD" at 4 + 2 + 2 = 8. The second
    // is a hit because case is ignored until CheckBox1 is ticked.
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
    // The "word" in "Sword" is not a whole word and the second one differs in case, so only the
    // one at 6 + 5 = 11 meets both options.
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
    // The line edit leaves Return to the dialog, which clicks its default button.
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
    // Shown directly, since open() would set the word again and hide whether it was kept.
    dialog.show();
    QLineEdit *field = Modal::child<QLineEdit>(&dialog, "Edit1");
    EXPECT_EQ(field->text(), QStringLiteral("zzz"));
    // The whole word is selected, so typing replaces it.
    EXPECT_EQ(field->selectedText(), QStringLiteral("zzz"));
}

TEST_F(FindDialogTest, HitGivesTheEditorTheFocus)
{
    load(QStringLiteral("x y"));
    open(QStringLiteral("y"));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    findNext();
    EXPECT_TRUE(QTest::qWaitFor([this] { return edit.hasFocus(); }, 2000));
    EXPECT_EQ(selection(), std::make_pair(2, 1));
}

TEST_F(FindDialogTest, SearchTextGoesThroughTheDocumentsSet)
{
    // In Windows-1250 the letter is 0xB9, and 0xB1 shows as "±".
    const CodePage windows(CodePage::Set::Windows1250);
    // Decodes to "±" at 0 and "ą" at 2. In ISO-8859-2 0xB1 is "ą", so a search that took the wrong
    // set would stop at 0.
    edit.loadText(windows.decode("\xB1 \xB9"), windows);
    open(QStringLiteral("ą"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(2, 1));
    // ISO-8859-2 has no "±": the search text is its reference, as typing it would be.
    edit.loadText(QStringLiteral("x &#177;"));
    // The reference is six characters long, so the expected hit covers 2 to 7.
    edit.moveCursor(QTextCursor::Start);
    open(QStringLiteral("±"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(2, 6));
}
