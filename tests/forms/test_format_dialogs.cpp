// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/NewDListItemForm.h"
#include "forms/ParagrafForm.h"
#include "pickers/Kolory.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Modal::clickOk;
using Modal::focused;

// True when the focus is on w or inside it (an editable combo's line edit).
bool hasFocusIn(QWidget *modal, QWidget *w)
{
    QWidget *f = focused(modal);
    return f == w || (f && w->isAncestorOf(f));
}

// Tab walks the controls in their table order, from the first one on.
void expectTabOrder(QWidget *modal, const std::vector<const char *> &names)
{
    std::vector<QWidget *> controls;
    for (const char *name : names)
        controls.push_back(Modal::child<QWidget>(modal, name));
    controls.front()->setFocus();
    for (size_t i = 1; i < controls.size(); ++i) {
        Modal::key(modal, Qt::Key_Tab);
        EXPECT_TRUE(hasFocusIn(modal, controls[i])) << "Tab should reach " << names[i];
    }
}

class FontDialogTest : public testing::Test
{
protected:
    TColorDialog colors;
    TFontDialog dialog{colors};
};

class ParagrafDialogTest : public testing::Test
{
protected:
    TParagrafDialog dialog;
};

class NewDListItemTest : public testing::Test
{
protected:
    static QPushButton *ok(QWidget *m) { return Modal::child<QPushButton>(m, "BitBtn1"); }
    static QLineEdit *term(QWidget *m) { return Modal::child<QLineEdit>(m, "Edit1"); }
    static QPlainTextEdit *memo(QWidget *m) { return Modal::child<QPlainTextEdit>(m, "Memo1"); }
    TNewDListItem dialog;
};

class DListDialogTest : public testing::Test
{
protected:
    static QTreeWidget *list(QWidget *m) { return Modal::child<QTreeWidget>(m, "ListView1"); }
    // "+" with the item dialog answered by these texts (empty: Cancel).
    static void add(QWidget *m, const QString &term, const QString &definition)
    {
        ModalAnswer answer([&](QWidget *item) {
            if (term.isEmpty()) {
                Modal::child<QPushButton>(item, "BitBtn2")->click();
                return;
            }
            Modal::child<QLineEdit>(item, "Edit1")->setText(term);
            Modal::child<QPlainTextEdit>(item, "Memo1")->setPlainText(definition);
            Modal::child<QPushButton>(item, "BitBtn1")->click();
        });
        Modal::child<QToolButton>(m, "SpeedButton1")->click();
    }
    TNewDListItem newItem;
    TDListDialog dialog{newItem};
};

} // namespace

TEST_F(FontDialogTest, NamesAndControls)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FontDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Czcionka"));
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, TColorDialog::NamedColors());
    auto *dots = dialog.findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->text(), QStringLiteral("..."));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
              QStringLiteral("(3 = rozmiar podstawowy)"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->text(),
              QStringLiteral("Anuluj"));
}

TEST_F(FontDialogTest, SizeTakesOnlyTypedDigitsAndEnterIsOk)
{
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        auto *size = Modal::child<QLineEdit>(m, "Edit1");
        EXPECT_TRUE(hasFocusIn(m, size));
        QTest::keyClicks(size, QStringLiteral("1a2-%3"));
        QTest::keyClick(size, Qt::Key_Backspace);
        QTest::keyClick(size, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.fields().size, QStringLiteral("12"));
}

TEST_F(FontDialogTest, EnterInTheColourBoxIsOk)
{
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        auto *combo = Modal::child<QComboBox>(m, "ComboBox1");
        combo->setFocus();
        QTest::keyClicks(focused(m), QStringLiteral("Pink"));
        Modal::key(m, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.fields().color, QStringLiteral("Pink"));
}

TEST_F(FontDialogTest, EscCancels)
{
    const int result =
        Modal::execAnswered(dialog, [](QWidget *m) { Modal::key(m, Qt::Key_Escape); });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(FontDialogTest, FieldsAreEmptyOnEveryShowing)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        Modal::child<QLineEdit>(m, "Edit1")->setText(QStringLiteral("5"));
        Modal::child<QComboBox>(m, "ComboBox1")->setCurrentIndex(4);
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().color, QStringLiteral("red"));
    Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_TRUE(Modal::child<QLineEdit>(m, "Edit1")->text().isEmpty());
        EXPECT_TRUE(Modal::child<QComboBox>(m, "ComboBox1")->currentText().isEmpty());
        clickOk(m);
    });
    EXPECT_TRUE(dialog.fields().size.isEmpty());
    EXPECT_TRUE(dialog.fields().color.isEmpty());
}

TEST_F(FontDialogTest, TabOrder)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        expectTabOrder(m, {"Edit1", "ComboBox1", "SpeedButton1", "BitBtn1", "BitBtn2"});
    });
}

TEST_F(FontDialogTest, PickerOkPutsTheColourTextIntoTheBox)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        Modal::child<QComboBox>(m, "ComboBox1")->setEditText(QStringLiteral("typed"));
        ModalAnswer picker([](QWidget *p) { Modal::child<QPushButton>(p, "BitBtn1")->click(); });
        Modal::child<QToolButton>(m, "SpeedButton1")->click();
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentText(), QStringLiteral("black"));
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().color, QStringLiteral("black"));
}

TEST_F(FontDialogTest, PickerCancelLeavesTheBoxUnchanged)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        Modal::child<QComboBox>(m, "ComboBox1")->setEditText(QStringLiteral("typed"));
        ModalAnswer picker([](QWidget *p) { Modal::child<QPushButton>(p, "BitBtn2")->click(); });
        Modal::child<QToolButton>(m, "SpeedButton1")->click();
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().color, QStringLiteral("typed"));
}

TEST_F(ParagrafDialogTest, NamesAndItems)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ParagrafDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Właściwości akapitu"));
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList{QString(), QStringLiteral("left"), QStringLiteral("right"),
                                  QStringLiteral("center"), QStringLiteral("justify")}));
}

TEST_F(ParagrafDialogTest, ListIsFocusedAndTheEmptyItemChosenOnEveryShowing)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        Modal::child<QComboBox>(m, "ComboBox1")->setCurrentIndex(3);
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().alignment, QStringLiteral("center"));
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_TRUE(hasFocusIn(m, Modal::child<QComboBox>(m, "ComboBox1")));
        EXPECT_EQ(Modal::child<QComboBox>(m, "ComboBox1")->currentIndex(), 0);
        // Enter in the list presses OK.
        Modal::key(m, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.fields().alignment.isEmpty());
}

TEST_F(ParagrafDialogTest, KeyboardChoosesAlignmentAndEscCancels)
{
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        expectTabOrder(m, {"ComboBox1", "BitBtn1", "BitBtn2"});
        auto *combo = Modal::child<QComboBox>(m, "ComboBox1");
        combo->setFocus();
        Modal::key(m, Qt::Key_Down);
        Modal::key(m, Qt::Key_Down);
        EXPECT_EQ(combo->currentText(), QStringLiteral("right"));
        Modal::key(m, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(NewDListItemTest, OkIsEnabledOnlyWhileBothFieldsHoldText)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("NewDListItem"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nowy element listy opisowej"));
    Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_FALSE(ok(m)->isEnabled());
        QTest::keyClicks(term(m), QStringLiteral("T"));
        EXPECT_FALSE(ok(m)->isEnabled());
        QTest::keyClick(memo(m), Qt::Key_Return); // a lone line break counts
        EXPECT_TRUE(ok(m)->isEnabled());
        QTest::keyClick(term(m), Qt::Key_Backspace);
        EXPECT_FALSE(ok(m)->isEnabled());
        QTest::keyClicks(term(m), QStringLiteral(" ")); // so does a blank
        EXPECT_TRUE(ok(m)->isEnabled());
        memo(m)->clear();
        EXPECT_FALSE(ok(m)->isEnabled());
    });
}

TEST_F(NewDListItemTest, EnterInTheTermDoesNothingWhileOkIsDisabled)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        QTest::keyClicks(term(m), QStringLiteral("T"));
        QTest::keyClick(term(m), Qt::Key_Return);
        EXPECT_TRUE(m->isVisible());
        Modal::key(m, Qt::Key_Escape);
        EXPECT_FALSE(m->isVisible());
    });
}

TEST_F(NewDListItemTest, MemoTakesEnterTabLeavesItAndEnterInTheTermIsOk)
{
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_TRUE(hasFocusIn(m, term(m)));
        QTest::keyClicks(term(m), QStringLiteral("T"));
        QTest::keyClick(term(m), Qt::Key_Tab);
        EXPECT_TRUE(hasFocusIn(m, memo(m)));
        QTest::keyClicks(memo(m), QStringLiteral("a"));
        QTest::keyClick(memo(m), Qt::Key_Return);
        QTest::keyClicks(memo(m), QStringLiteral("b"));
        EXPECT_TRUE(m->isVisible());
        QTest::keyClick(memo(m), Qt::Key_Tab);
        EXPECT_EQ(memo(m)->toPlainText(), QStringLiteral("a\nb"));
        // OK is enabled now, so Tab stops on it.
        EXPECT_TRUE(hasFocusIn(m, ok(m)));
        expectTabOrder(m, {"Edit1", "Memo1", "BitBtn1", "BitBtn2"});
        term(m)->setFocus();
        QTest::keyClick(term(m), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.fields().term, QStringLiteral("T"));
    EXPECT_EQ(dialog.fields().definition, QStringLiteral("a\r\nb"));
}

TEST_F(NewDListItemTest, ShiftEnterInTheDefinitionIsALineBreakToo)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        QTest::keyClicks(term(m), QStringLiteral("T"));
        QTest::keyClicks(memo(m), QStringLiteral("a"));
        QTest::keyClick(memo(m), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo(m), QStringLiteral("b"));
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().definition, QStringLiteral("a\r\nb"));
}

TEST_F(NewDListItemTest, FieldsAreClearedOnEveryShowing)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        term(m)->setText(QStringLiteral("T"));
        memo(m)->setPlainText(QStringLiteral("d"));
        clickOk(m);
    });
    Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_TRUE(term(m)->text().isEmpty());
        EXPECT_TRUE(memo(m)->toPlainText().isEmpty());
        EXPECT_FALSE(ok(m)->isEnabled());
    });
}

TEST_F(DListDialogTest, NamesAndColumns)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DListDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lista opisowa"));
    auto *view = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerItem()->text(0), QStringLiteral("nagłówek"));
    EXPECT_EQ(view->headerItem()->text(1), QStringLiteral("definicja"));
    EXPECT_EQ(view->columnWidth(0), 120);
    EXPECT_EQ(view->columnWidth(1), 220);
    EXPECT_FALSE(view->rootIsDecorated());
    for (const char *name : {"SpeedButton1", "SpeedButton2"}) {
        auto *b = dialog.findChild<QToolButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->font().bold());
    }
}

TEST_F(DListDialogTest, RowsKeepTheirDefinitionsExactly)
{
    const int result = Modal::execAnswered(dialog, [](QWidget *m) {
        add(m, QStringLiteral("A"), QStringLiteral("x\ny"));
        add(m, QStringLiteral("B"), QStringLiteral("z"));
        EXPECT_EQ(list(m)->topLevelItemCount(), 2);
        EXPECT_EQ(list(m)->topLevelItem(0)->text(0), QStringLiteral("A"));
        clickOk(m);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(dialog.fields().items.size(), 2);
    EXPECT_EQ(dialog.fields().items.at(0).term, QStringLiteral("A"));
    EXPECT_EQ(dialog.fields().items.at(0).definition, QStringLiteral("x\r\ny"));
    EXPECT_EQ(dialog.fields().items.at(1).term, QStringLiteral("B"));
    EXPECT_EQ(dialog.fields().items.at(1).definition, QStringLiteral("z"));
}

TEST_F(DListDialogTest, CancelInTheItemDialogAddsNothing)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        add(m, QString(), QString());
        EXPECT_EQ(list(m)->topLevelItemCount(), 0);
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().items.size(), 0);
}

TEST_F(DListDialogTest, MinusRemovesOnlyTheSelectedRow)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        add(m, QStringLiteral("A"), QStringLiteral("a"));
        add(m, QStringLiteral("B"), QStringLiteral("b"));
        list(m)->clearSelection();
        auto *minus = Modal::child<QToolButton>(m, "SpeedButton2");
        minus->click();
        EXPECT_EQ(list(m)->topLevelItemCount(), 2);
        list(m)->topLevelItem(0)->setSelected(true);
        minus->click();
        clickOk(m);
    });
    ASSERT_EQ(dialog.fields().items.size(), 1);
    EXPECT_EQ(dialog.fields().items.at(0).term, QStringLiteral("B"));
    EXPECT_EQ(dialog.fields().items.at(0).definition, QStringLiteral("b"));
}

TEST_F(DListDialogTest, AfterARemovalNoRowIsSelected)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        for (const char *term : {"A", "B", "C"})
            add(m, QString::fromLatin1(term), QStringLiteral("d"));
        // A click on the middle row makes it current and selected.
        QTreeWidget *view = list(m);
        const QRect row = view->visualItemRect(view->topLevelItem(1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(view->selectedItems().value(0), view->topLevelItem(1));
        auto *minus = Modal::child<QToolButton>(m, "SpeedButton2");
        minus->setFocus();
        QTest::keyClick(minus, Qt::Key_Space);
        EXPECT_TRUE(list(m)->selectedItems().isEmpty());
        EXPECT_EQ(list(m)->currentItem(), nullptr);
        // A second press finds nothing to remove.
        QTest::keyClick(minus, Qt::Key_Space);
        clickOk(m);
    });
    ASSERT_EQ(dialog.fields().items.size(), 2);
    EXPECT_EQ(dialog.fields().items.at(0).term, QStringLiteral("A"));
    EXPECT_EQ(dialog.fields().items.at(1).term, QStringLiteral("C"));
}

TEST_F(DListDialogTest, TermIsEditableInPlaceButNotTheDefinition)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        add(m, QStringLiteral("A"), QStringLiteral("a"));
        QTreeWidget *view = list(m);
        // The item dialog has just closed: the list dialog takes the keys again.
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        view->setFocus();
        view->setCurrentItem(view->topLevelItem(0), 1);
        QTest::keyClick(view, Qt::Key_F2);
        EXPECT_TRUE(view->findChildren<QLineEdit *>().isEmpty());
        view->setCurrentItem(view->topLevelItem(0), 0);
        QTest::keyClick(view, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(view->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("Changed"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(m->isVisible()); // Enter ends the edit, not the dialog
        clickOk(m);
    });
    ASSERT_EQ(dialog.fields().items.size(), 1);
    EXPECT_EQ(dialog.fields().items.at(0).term, QStringLiteral("Changed"));
    EXPECT_EQ(dialog.fields().items.at(0).definition, QStringLiteral("a"));
}

TEST_F(DListDialogTest, ListIsEmptiedOnEveryShowing)
{
    Modal::execAnswered(dialog, [](QWidget *m) {
        add(m, QStringLiteral("A"), QStringLiteral("a"));
        clickOk(m);
    });
    Modal::execAnswered(dialog, [](QWidget *m) {
        EXPECT_EQ(list(m)->topLevelItemCount(), 0);
        clickOk(m);
    });
    EXPECT_EQ(dialog.fields().items.size(), 0);
}

TEST_F(DListDialogTest, KeyboardTabOrderEnterAndEsc)
{
    const int rejected = Modal::execAnswered(dialog, [](QWidget *m) {
        expectTabOrder(m, {"ListView1", "SpeedButton1", "SpeedButton2", "BitBtn1", "BitBtn2"});
        Modal::key(m, Qt::Key_Escape);
    });
    EXPECT_EQ(rejected, QDialog::Rejected);
    const int accepted = Modal::execAnswered(dialog, [](QWidget *m) {
        list(m)->setFocus();
        Modal::key(m, Qt::Key_Return);
    });
    EXPECT_EQ(accepted, QDialog::Accepted);
}
