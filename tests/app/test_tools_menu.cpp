// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "tools/SpellingMenu.h"
#include "tools/ValidationPanel.h"
#include "tools/ValidationRun.h"
#include "checks/SpellChecker.h"
#include "checks/SpellingMarks.h"

#include "support/QtPrinters.h"

#include <QMenu>
#include <QStatusBar>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

class ToolsMenu : public MainFormFixture
{
protected:
    // Runs the check and waits for its report.
    void validate()
    {
        key(Qt::Key_F7);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->validationRun().isRunning(); }, 20000));
        QCoreApplication::processEvents();
    }
    int caretLine() const { return form->htmlCode()->textCursor().block().blockNumber() + 1; }
    QString status() const { return form->statusBar()->currentMessage(); }
};

// The unknown element is on the fourth line behind "<p>b ", five characters, so the report names
// column 6 and the caret belongs at position 5 of its block.
const char *const OneError = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>a</p>\r\n"
                             "<p>b <blah>c</blah></p>\r\n</body></html>\r\n";

} // namespace

TEST_F(ToolsMenu, CheckListsTheErrorAndEnterGoesToIt)
{
    setText(QString::fromLatin1(OneError));
    validate();
    ValidationPanel *panel = form->validationPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    QTreeWidget &list = panel->list();
    ASSERT_GE(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("4"));
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("6"));
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("Błąd"));
    EXPECT_EQ(list.topLevelItem(0)->text(3), QStringLiteral("nieznany element <blah>"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Błędy: 1, ostrzeżenia: ")));
    EXPECT_TRUE(list.hasFocus());
    // The text is only read.
    EXPECT_EQ(text(), QString::fromLatin1(OneError));
    EXPECT_FALSE(form->document().Modified);

    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(caretLine(), 4);
    EXPECT_EQ(form->htmlCode()->textCursor().positionInBlock(), 5);
    EXPECT_TRUE(form->htmlCode()->hasFocus());
}

TEST_F(ToolsMenu, EscClosesThePanel)
{
    setText(QString::fromLatin1(OneError));
    validate();
    ASSERT_TRUE(form->validationPanel()->isVisible());
    QTest::keyClick(&form->validationPanel()->list(), Qt::Key_Escape);
    EXPECT_FALSE(form->validationPanel()->isVisible());
    EXPECT_TRUE(form->htmlCode()->hasFocus());
}

TEST_F(ToolsMenu, EscInTheEditorClosesThePanelAndTypesNothing)
{
    setText(QString::fromLatin1(OneError));
    validate();
    ASSERT_TRUE(form->validationPanel()->isVisible());
    form->activateWindow();
    form->htmlCode()->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->validationPanel()->isVisible());
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    EXPECT_EQ(text(), QString::fromLatin1(OneError));
    // Closed, the panel leaves Esc to the editor.
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->validationPanel()->isVisible());
}

// The counts outlast a menu's item tips and a passing note; the next edit
// takes them away.
TEST_F(ToolsMenu, CountsStayUntilTheNextEdit)
{
    setText(QString::fromLatin1(OneError));
    validate();
    const QString counts = status();
    ASSERT_TRUE(counts.startsWith(QStringLiteral("Błędy: 1, ostrzeżenia: "))) << counts.toStdString();
    auto *edit = form->findChild<QMenu *>(QStringLiteral("Edycja1"));
    edit->popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    for (QAction *item : edit->actions())
        edit->setActiveAction(item);
    edit->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), counts);
    form->statusBar()->showMessage(QStringLiteral("Przed kursorem nie ma otwartego znacznika."), 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == counts; }));
    form->htmlCode()->setFocus();
    key(Qt::Key_X);
    EXPECT_TRUE(status().isEmpty()) << status().toStdString();
    // A new text, too.
    form->document().Modified = false;
    setText(QString::fromLatin1(OneError));
    validate();
    ASSERT_EQ(status(), counts);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(status().isEmpty()) << status().toStdString();
}

TEST_F(ToolsMenu, CleanPageSaysSo)
{
    setText(QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body><p>a</p></body></html>"));
    validate();
    EXPECT_EQ(status(), QStringLiteral("Strona nie ma błędów ani ostrzeżeń."));
}

TEST_F(ToolsMenu, AnEditDropsTheRunningCheck)
{
    QString page = QString::fromLatin1(OneError);
    // Makes the page long enough for the check to be still running when the key press arrives.
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<p>wiersz <b>%1</p>\r\n").arg(i);
    setText(page);
    bool reported = false;
    QObject::connect(&form->validationRun(), &ValidationRun::finished, form.get(), [&] { reported = true; });
    key(Qt::Key_F7);
    ASSERT_TRUE(form->validationRun().isRunning());
    key(Qt::Key_X);
    EXPECT_FALSE(form->validationRun().isRunning());
    // The event loop runs during these three seconds, so a report that came late would still set
    // the flag.
    QTest::qWait(3000);
    EXPECT_FALSE(reported);
    EXPECT_EQ(form->validationPanel(), nullptr);
}

TEST_F(ToolsMenu, CloseTagKeyWritesTheEndTag)
{
    setText(QStringLiteral("<UL>\r\n  <Li>punkt"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n  <Li>punkt</Li>"));
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n  <Li>punkt</Li></UL>"));
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("<UL>\r\n  <Li>punkt</Li></UL>"));
    EXPECT_EQ(status(), QStringLiteral("Przed kursorem nie ma otwartego znacznika."));
}

TEST_F(ToolsMenu, SpellingStartsOffAndASuggestionReplacesTheWord)
{
    QAction *item = form->item("Pisownia1");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    if (!SpellChecker::isInstalled(SpellChecker::systemDictionary()))
        GTEST_SKIP() << "the Polish dictionary is not installed";
    form->htmlCode()->loadText(QStringLiteral("<P>To jest b\u0142\u0105t.</P>"));
    form->document().Modified = false;
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    SpellingMarks &marks = form->spelling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks.isIdle(); }));
    form->htmlCode()->viewport()->repaint();
    const int at = int(text().indexOf(QStringLiteral("b\u0142\u0105t")));
    ASSERT_EQ(marks.misspelledAt(at + 1).word, QStringLiteral("b\u0142\u0105t"));

    auto *menus = form->htmlCode()->findChild<SpellingMenu *>();
    ASSERT_NE(menus, nullptr);
    std::unique_ptr<QMenu> menu(menus->menuAt(at + 1));
    ASSERT_NE(menu, nullptr);
    QAction *suggestion = nullptr;
    int suggestions = 0;
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("Podpowiedz1")) {
            ++suggestions;
            if (a->text() == QStringLiteral("b\u0142\u0105d"))
                suggestion = a;
        }
    }
    EXPECT_LE(suggestions, 8);
    // Below them stand Edycja's own items.
    EXPECT_TRUE(menu->actions().contains(form->item("Ponw1")));
    ASSERT_NE(suggestion, nullptr);
    suggestion->trigger();
    EXPECT_EQ(text(), QStringLiteral("<P>To jest b\u0142\u0105d.</P>"));
    EXPECT_EQ(form->htmlCode()->codePage().encode(text()), QByteArray("<P>To jest b\xb3\xb1" "d.</P>"));
    form->htmlCode()->undo();
    EXPECT_EQ(text(), QStringLiteral("<P>To jest b\u0142\u0105t.</P>"));

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(menus->menuAt(at + 1), nullptr);
}

TEST_F(ToolsMenu, SessionDictionaryKeepsTheWord)
{
    if (!SpellChecker::isInstalled(SpellChecker::systemDictionary()))
        GTEST_SKIP() << "the Polish dictionary is not installed";
    form->htmlCode()->loadText(QStringLiteral("Veltranek pisze"));
    form->item("Pisownia1")->trigger();
    SpellingMarks &marks = form->spelling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks.isIdle(); }));
    form->htmlCode()->viewport()->repaint();
    ASSERT_EQ(marks.misspelledAt(2).word, QStringLiteral("Veltranek"));
    std::unique_ptr<QMenu> menu(form->htmlCode()->findChild<SpellingMenu *>()->menuAt(2));
    ASSERT_NE(menu, nullptr);
    QAction *add = menu->findChild<QAction *>(QStringLiteral("Dodajdosownikasesji1"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("Dodaj do słownika &sesji"));
    add->trigger();
    form->htmlCode()->viewport()->repaint();
    EXPECT_TRUE(marks.misspelledAt(2).word.isEmpty());
}

TEST(ValidationPanelList, ShowsTheFirstTenThousandAndCountsTheRest)
{
    HtmlValidator::Report report;
    for (int i = 1; i <= 10005; ++i)
        report.messages.append({HtmlValidator::Message::Warning, i, 1, QStringLiteral("K"), QStringLiteral("x")});
    // The messages are appended by hand, so the count that summary prints has to be set
    // separately.
    report.warnings = 10005;
    ValidationPanel panel;
    panel.showReport(report);
    // 10,000 messages and one closing row, at index 10000, which counts the other 5; the summary
    // still gives all 10,005.
    ASSERT_EQ(panel.list().topLevelItemCount(), 10001);
    EXPECT_EQ(panel.list().topLevelItem(10000)->text(3), QStringLiteral("... i 5 dalszych"));
    EXPECT_EQ(ValidationPanel::summary(report), QStringLiteral("Błędy: 0, ostrzeżenia: 10005"));
}

TEST(ValidationPanelList, ShowsAFailureFirstAndCountsTheMessagesNotHandedOver)
{
    HtmlValidator::Report report;
    report.messages.append({HtmlValidator::Message::Error, 2, 3, QStringLiteral("K"), QStringLiteral("x")});
    report.errors = 1;
    report.warnings = 40000;
    report.failure = QStringLiteral("Sprawdzanie przerwane: zabrakło pamięci.");
    ValidationPanel panel;
    panel.showReport(report);
    ASSERT_EQ(panel.list().topLevelItemCount(), 3);
    EXPECT_EQ(panel.list().topLevelItem(0)->text(3), report.failure);
    EXPECT_EQ(panel.list().topLevelItem(1)->text(0), QStringLiteral("2"));
    EXPECT_EQ(panel.list().topLevelItem(2)->text(3), QStringLiteral("... i 40000 dalszych"));
}
