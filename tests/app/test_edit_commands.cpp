// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "search/EditCommands.h"
#include "search/FindDialog.h"
#include "search/GoToLineDialog.h"
#include "search/ReplaceDialog.h"
#include "text/CodePage.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include <map>

namespace {

// The values index the button names in press(), so the order here and there must match.
enum class Press { FindNext, Replace, ReplaceAll };

// Offsets as the commands count them (a line break counts two).
struct ReplaceCase {
    // Becomes part of the test's name through replaceName(), so it must be unique and hold only
    // letters, digits or underscores.
    const char *name;
    const char16_t *text;
    // Selection set before the dialog opens; a length of 0 is a bare caret.
    int start;
    int length;
    const char16_t *find;
    // With regex on, \1 stands for the first captured group.
    const char16_t *with;
    bool regex;
    bool backward;
    bool inSelection;
    Press press;
    // Clicks on the same button in a row. For Replace the first may only select a hit, so three
    // clicks can mean two replacements.
    int presses;
    const char16_t *result;
    // Selection expected after the last click, counted in the changed text.
    int selStart;
    int selLength;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplaceDialogTest : public MainFormFixture, public testing::WithParamInterface<ReplaceCase>
{
protected:
    TReplaceDialog &openReplace()
    {
        key(Qt::Key_H, Qt::ControlModifier);
        TReplaceDialog &dialog = form->editCommands().replaceDialog();
        EXPECT_TRUE(dialog.isVisible());
        return dialog;
    }
    static void fill(TReplaceDialog &dialog, const ReplaceCase &c)
    {
        Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QString::fromUtf16(c.find));
        Modal::child<QLineEdit>(&dialog, "Edit2")->setText(QString::fromUtf16(c.with));
        Modal::child<QCheckBox>(&dialog, "CheckBox3")->setChecked(c.regex);
        Modal::child<QCheckBox>(&dialog, "CheckBox4")->setChecked(c.inSelection);
        Modal::child<QRadioButton>(&dialog, c.backward ? "RadioButton1" : "RadioButton2")->setChecked(true);
    }
    static void press(TReplaceDialog &dialog, Press p)
    {
        static const char *const names[] = {"Button1", "Button2", "Button3"};
        Modal::child<QPushButton>(&dialog, names[int(p)])->click();
    }
    QString note() const { return statusText("StatusNote"); }
};

} // namespace

TEST_P(ReplaceDialogTest, ReplacesAsAsked)
{
    const ReplaceCase &c = GetParam();
    setText(QString::fromUtf16(c.text));
    select(c.start, c.length);
    TReplaceDialog &dialog = openReplace();
    fill(dialog, c);
    for (int i = 0; i < c.presses; ++i)
        press(dialog, c.press);
    EXPECT_EQ(text(), QString::fromUtf16(c.result));
    EXPECT_EQ(std::make_pair(selStart(), selLength()), std::make_pair(c.selStart, c.selLength));
    // Every press that changed the text is one undo step.
    if (text() != QString::fromUtf16(c.text)) {
        for (int i = 0; i < (c.press == Press::ReplaceAll ? 1 : c.presses); ++i)
            form->htmlCode()->undo();
        EXPECT_EQ(text(), QString::fromUtf16(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceDialogTest,
    testing::Values(
        ReplaceCase{"FindFromTheCaret", u"ab ab ab", 4, 0, u"ab", u"", false, false, false, Press::FindNext, 1,
                    u"ab ab ab", 6, 2},
        ReplaceCase{"FindUpFromTheCaret", u"ab ab ab", 4, 0, u"ab", u"", false, true, false, Press::FindNext, 1,
                    u"ab ab ab", 0, 2},
        ReplaceCase{"FindWrapsOnce", u"ab ab x", 6, 0, u"ab", u"", false, false, false, Press::FindNext, 1,
                    u"ab ab x", 0, 2},
        ReplaceCase{"FirstReplaceOnlySelects", u"ab ab", 0, 0, u"ab", u"X", false, false, false, Press::Replace,
                    1, u"ab ab", 0, 2},
        ReplaceCase{"ReplaceThenSelectTheNext", u"ab ab ab", 0, 0, u"ab", u"X", false, false, false,
                    Press::Replace, 3, u"X X ab", 4, 2},
        ReplaceCase{"ReplaceGoingUp", u"ab ab ab", 8, 0, u"ab", u"X", false, true, false, Press::Replace, 3,
                    u"ab X X", 0, 2},
        ReplaceCase{"ReplaceAllDown", u"ab\r\nAB ab", 0, 0, u"ab", u"x", false, false, false,
                    Press::ReplaceAll, 1, u"x\r\nx x", 1, 0},
        ReplaceCase{"ReplaceAllKeepsTheCaret", u"ab ab ab", 3, 0, u"ab", u"xyz", false, true, false,
                    Press::ReplaceAll, 1, u"xyz xyz xyz", 7, 0},
        ReplaceCase{"ReplaceAllInTheSelection", u"ab ab ab ab", 3, 5, u"ab", u"X", false, false, true,
                    Press::ReplaceAll, 1, u"ab X X ab", 3, 3},
        ReplaceCase{"SelectionOffReplacesAll", u"ab ab ab ab", 3, 5, u"ab", u"X", false, false, false,
                    Press::ReplaceAll, 1, u"X X X X", 5, 0},
        ReplaceCase{"RegexWithGroups", u"<b>x</b> <b>y</b>", 0, 0, u"<(/?)b>", u"<\\1strong>", true, false,
                    false, Press::ReplaceAll, 1, u"<strong>x</strong> <strong>y</strong>", 8, 0},
        ReplaceCase{"RegexReplaceOne", u"a1 a2", 0, 2, u"a(\\d)", u"b\\1", true, false, false, Press::Replace,
                    1, u"b1 a2", 3, 2},
        ReplaceCase{"RegexInTheSelectionGoingUp", u"a1 a2 a3", 3, 5, u"a\\d", u"-", true, true, true,
                    Press::ReplaceAll, 1, u"a1 - -", 3, 3},
        ReplaceCase{"PolishCapitalFoundBySmallLetter", u"Żaba i żaba", 0, 0, u"żaba", u"ropucha", false, false,
                    false, Press::ReplaceAll, 1, u"ropucha i ropucha", 7, 0},
        // A replacement's Polish letters declare the page as typed ones do.
        ReplaceCase{"PolishReplacementDeclaresThePage", u"<HEAD>\r\nab ab", 8, 0, u"ab", u"łą", false, false,
                    false, Press::Replace, 2,
                    u"<HEAD>\r\n    <META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">"
                    u"\r\nłą ab", 89, 2},
        ReplaceCase{"PolishReplaceAllDeclaresThePage", u"<HEAD>\r\nab ab", 8, 0, u"ab", u"ł", false, false,
                    false, Press::ReplaceAll, 1,
                    u"<HEAD>\r\n    <META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">"
                    u"\r\nł ł", 87, 0}),
    NamedBy(CaseName::Name()));

TEST_F(MainFormFixture, ReplaceAllIsOneUndoStepByKey)
{
    QString page;
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<P>word and word</P>\r\n");
    setText(page);
    key(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog &dialog = form->editCommands().replaceDialog();
    Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("word"));
    Modal::child<QLineEdit>(&dialog, "Edit2")->setText(QStringLiteral("słowo"));
    Modal::child<QPushButton>(&dialog, "Button3")->click();
    EXPECT_EQ(statusText("StatusNote"), QStringLiteral("Zamieniono wystąpień: 600"));
    EXPECT_FALSE(text().contains(QStringLiteral("word")));
    dialog.close();
    form->activateWindow();
    form->htmlCode()->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), page);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text().count(QStringLiteral("słowo")), 600);
}

TEST_F(MainFormFixture, ReplacementIsWrittenInTheDocumentsSet)
{
    // ISO-8859-2 has "ł" but no "à": the one is its byte, the other its reference.
    setText(QStringLiteral("a b"));
    key(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog &dialog = form->editCommands().replaceDialog();
    Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("a"));
    Modal::child<QLineEdit>(&dialog, "Edit2")->setText(QStringLiteral("łà"));
    Modal::child<QPushButton>(&dialog, "Button3")->click();
    EXPECT_EQ(form->htmlCode()->codePage().encode(text()), QByteArray("\xB3&#224; b"));
}

TEST_F(MainFormFixture, WrappedAndMissingSearchesAreNoted)
{
    setText(QStringLiteral("ab x"));
    select(3, 0);
    key(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog &dialog = form->editCommands().replaceDialog();
    Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("ab"));
    Modal::child<QPushButton>(&dialog, "Button1")->click();
    EXPECT_EQ(statusText("StatusNote"), QStringLiteral("Koniec tekstu: szukanie od początku"));
    EXPECT_EQ(selStart(), 0);
    Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("zz"));
    Modal::child<QPushButton>(&dialog, "Button1")->click();
    EXPECT_EQ(statusText("StatusNote"), QStringLiteral("Nie znaleziono odpowiadającego tekstu!"));
    EXPECT_TRUE(dialog.isVisible());
    Modal::child<QCheckBox>(&dialog, "CheckBox3")->setChecked(true);
    Modal::child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("a("));
    Modal::child<QPushButton>(&dialog, "Button3")->click();
    EXPECT_TRUE(statusText("StatusNote").startsWith(QStringLiteral("Błędne wyrażenie regularne")));
    EXPECT_EQ(text(), QStringLiteral("ab x"));
}

TEST_F(MainFormFixture, F3RepeatsTheLastSearchBothWays)
{
    setText(QStringLiteral("Żaba x żaba y ŻABA"));
    form->Znajdz1Click();
    TFindDialog &find = form->dialogs().FindDialog1();
    Modal::child<QLineEdit>(&find, "Edit1")->setText(QStringLiteral("żaba"));
    Modal::child<QPushButton>(&find, "Button1")->click();
    EXPECT_EQ(std::make_pair(selStart(), selLength()), std::make_pair(0, 4));
    find.close();
    form->activateWindow();
    form->htmlCode()->setFocus();
    key(Qt::Key_F3);
    EXPECT_EQ(selStart(), 7);
    key(Qt::Key_F3);
    EXPECT_EQ(selStart(), 14);
    key(Qt::Key_F3);
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(statusText("StatusNote"), QStringLiteral("Koniec tekstu: szukanie od początku"));
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selStart(), 14);
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selStart(), 7);
    EXPECT_EQ(text(), QStringLiteral("Żaba x żaba y ŻABA"));
}

// With no search made in this test there is nothing to repeat, so F3 asks for one.
TEST_F(MainFormFixture, F3WithoutASearchOpensTheFindDialog)
{
    key(Qt::Key_F3);
    EXPECT_TRUE(form->dialogs().FindDialog1().isVisible());
}

TEST_F(MainFormFixture, EscInTheFindDialogGivesTheEditorTheHit)
{
    setText(QStringLiteral("one two"));
    key(Qt::Key_F, Qt::ControlModifier);
    TFindDialog &find = form->dialogs().FindDialog1();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&find));
    auto *field = Modal::child<QLineEdit>(&find, "Edit1");
    field->setText(QStringLiteral("two"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(find.isVisible());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->htmlCode()->hasFocus(); }));
    EXPECT_EQ(std::make_pair(selStart(), selLength()), std::make_pair(4, 3));
}

TEST_F(MainFormFixture, GoToLineCentresTheLine)
{
    QString page;
    for (int i = 1; i <= 400; ++i)
        page += QStringLiteral("line %1\r\n").arg(i);
    setText(page);
    QString range;
    ModalAnswer answer([&](QWidget *modal) {
        range = Modal::child<QLabel>(modal, "Label1")->text();
        auto *spin = Modal::child<QSpinBox>(modal, "SpinEdit1");
        EXPECT_EQ(spin->maximum(), 401);
        spin->setValue(200);
        Modal::accept(modal);
    });
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(range.remove(u'&'), QStringLiteral("Numer wiersza (1–401):"));
    const QTextCursor caret = form->htmlCode()->textCursor();
    EXPECT_EQ(caret.blockNumber(), 199);
    EXPECT_EQ(caret.positionInBlock(), 0);
    // The line stands in the middle of the view.
    const int middle = form->htmlCode()->viewport()->height() / 2;
    EXPECT_LE(std::abs(form->htmlCode()->cursorRect().center().y() - middle), form->htmlCode()->fontMetrics().height());
    EXPECT_EQ(text(), page);
}

TEST_F(MainFormFixture, CancelledGoToLineLeavesTheCaret)
{
    setText(QStringLiteral("a\r\nb\r\nc"));
    // Offset 3 is the start of "b": one for "a" and two for the break.
    select(3, 0);
    ModalAnswer answer(Modal::reject);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(selStart(), 3);
}

TEST_F(MainFormFixture, UndoAndRedoFollowTheDocument)
{
    QAction *undo = form->item("Cofnij1");
    QAction *redo = form->item("Ponw1");
    // Edycja1Click() brings the two items up to date with the document, so it is called again
    // before each look at their state.
    form->Edycja1Click();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    key(Qt::Key_A);
    form->Edycja1Click();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QString());
    form->Edycja1Click();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // Redo has two keys, Ctrl+Shift+Z and Ctrl+Y. The undo in between gives the second one
    // something to redo.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("a"));
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a"));
    // Nothing left to redo: Ctrl+Y does nothing, and types nothing.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a"));
}

// Bold inserts two tags, yet one Ctrl+Z removes both and one Ctrl+Y puts both back.
TEST_F(MainFormFixture, CtrlYRedoesABold)
{
    setText(QStringLiteral("abc"));
    select(1, 1);
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a<B>b</B>c"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a<B>b</B>c"));
}

TEST_F(MainFormFixture, CaptionNamesTheDocument)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nowy dokument – HTML Editor"));
    EXPECT_EQ(statusText("StatusPanel3"), QString());
    key(Qt::Key_A);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nowy dokument* – HTML Editor"));
    EXPECT_EQ(statusText("StatusPanel3"), QStringLiteral("Zmieniony"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strona.htm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<P>x</P>");
    file.close();
    form->document().Modified = false;
    ASSERT_TRUE(form->openDocument(path, false));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("strona.htm – HTML Editor"));
    EXPECT_EQ(statusText("StatusPanel3"), QString());
    key(Qt::Key_B);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("strona.htm* – HTML Editor"));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("strona.htm – HTML Editor"));
    EXPECT_EQ(statusText("StatusPanel3"), QString());
}

// The editor's context menu holds Edycja's items themselves: their words,
// their keys and their enabling rules.
TEST_F(MainFormFixture, ContextMenuIsTheEditMenusItems)
{
    setText(QStringLiteral("abc"));
    QApplication::clipboard()->clear();
    key(Qt::Key_End);
    key(Qt::Key_X);
    select(0, 2);
    QWidget *viewport = form->htmlCode()->viewport();
    const QPoint at = form->htmlCode()->cursorRect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &request);
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    QStringList items;
    for (const QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
    EXPECT_EQ(items, QStringList({QStringLiteral("Cofnij"), QStringLiteral("Ponów"), QStringLiteral("-"),
                                  QStringLiteral("Wytnij"), QStringLiteral("Kopiuj"), QStringLiteral("Wklej"),
                                  QStringLiteral("Usuń"), QStringLiteral("-"), QStringLiteral("Zaznacz wszystko")}));
    EXPECT_EQ(menu->actions().at(1), form->item("Ponw1"));
    EXPECT_EQ(menu->actions().at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // Undo has a step, redo none; a selection to cut, nothing to paste.
    std::map<QString, bool> enabled;
    for (const QAction *a : menu->actions())
        enabled[a->objectName()] = a->isEnabled();
    EXPECT_TRUE(enabled["Cofnij1"]);
    EXPECT_FALSE(enabled["Ponw1"]);
    EXPECT_TRUE(enabled["Kopiuj1"]);
    EXPECT_FALSE(enabled["Wklej1"]);
    // Its item does what Edycja's does.
    QAction *copy = form->item("Kopiuj1");
    menu->setActiveAction(copy);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ab"));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}
