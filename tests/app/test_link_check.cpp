// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/LinkTools.h"
#include "tools/LinkCheckDialog.h"
#include "tools/LinkCheckRun.h"
#include "tools/LinkPanel.h"

#include "prompts/UserPrompts.h"
#include "support/CaseName.h"
#include "support/DialogFit.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A page with a good link, a broken one on line 3 and a remote one.
const char *const Page = "<html><body>\r\n<a href=\"a.html\">a</a>\r\n<p><img src=\"brak.gif\"></p>\r\n"
                         "<a href=\"http://example.pl/\">x</a>\r\n</body></html>\r\n";

class LinkCheck : public MainFormFixture
{
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        writeFile(site.filePath("a.html"), "<p>a</p>");
        writeFile(site.filePath("index.html"), Page);
        ASSERT_TRUE(form->openDocument(site.filePath("index.html"), false));
    }
    // "Sprawdź odnośniki" with the question answered: the page, or the site.
    void checkLinks(bool wholeSite)
    {
        ModalAnswer answer([wholeSite](QWidget *modal) {
            Modal::child<QCheckBox>(modal, "CalaWitryna1")->setChecked(wholeSite);
            Modal::clickOk(modal);
        });
        form->item("Sprawdzodnosniki1")->trigger();
        EXPECT_TRUE(answer.answered());
        LinkTools &tools = LinkTools::of(*form, *form->htmlCode(), form->document());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tools.run().isRunning() && tools.panel(); }, 20000));
        QCoreApplication::processEvents();
    }
    LinkPanel &panel() { return *LinkTools::of(*form, *form->htmlCode(), form->document()).panel(); }
    int caretLine() const { return form->htmlCode()->textCursor().block().blockNumber() + 1; }
    int caretColumn() const { return form->htmlCode()->textCursor().positionInBlock() + 1; }

    QTemporaryDir site;
};

} // namespace

TEST_F(LinkCheck, ThePageListsItsBrokenLinkAndEnterGoesToIt)
{
    checkLinks(false);
    QTreeWidget &list = panel().list();
    EXPECT_TRUE(panel().isVisible());
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(0), u"index.html");
    EXPECT_EQ(list.topLevelItem(0)->text(1), u"3");
    EXPECT_EQ(list.topLevelItem(0)->text(2), u"14");
    EXPECT_EQ(list.topLevelItem(0)->text(3), u"Brak pliku: brak.gif");
    EXPECT_TRUE(list.topLevelItem(1)->text(3).startsWith(u"Nie sprawdzono (adres zdalny)"));
    EXPECT_EQ(panel().countText(), u"Odnośniki: 3, błędne: 1");
    EXPECT_EQ(form->statusBar()->currentMessage(), u"Odnośniki: 3, błędne: 1");
    EXPECT_TRUE(list.hasFocus());

    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(caretLine(), 3);
    EXPECT_EQ(caretColumn(), 14);
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    EXPECT_FALSE(form->document().Modified);
}

TEST_F(LinkCheck, ThePageIsReadAsTheEditorHoldsIt)
{
    // Not saved: the check reads the editor's text, not the file.
    form->htmlCode()->setPlainText(QStringLiteral("<a href=\"a.html#brak\">a</a>\n\n<a href=\"A.html\">b</a>"));
    checkLinks(false);
    QTreeWidget &list = panel().list();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(3), u"Brak kotwicy #brak w a.html");
    EXPECT_EQ(list.topLevelItem(1)->text(1), u"3");
    EXPECT_TRUE(list.topLevelItem(1)->text(3).contains(u"„a.html”"));
    EXPECT_EQ(panel().countText(), u"Odnośniki: 2, błędne: 2");
}

TEST_F(LinkCheck, TheSiteRunOpensTheOtherPageAtItsLink)
{
    writeFile(site.filePath("sub/b.html"), "<p>b</p>\r\n<p><a href=\"../brak.html\">x</a></p>\r\n");
    checkLinks(true);
    QTreeWidget &list = panel().list();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(2)->text(0), u"sub/b.html");
    EXPECT_EQ(panel().countText(), u"Odnośniki: 4, błędne: 2");

    list.setCurrentItem(list.topLevelItem(2));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(form->document().CurrentFileName, site.filePath("sub/b.html"));
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(caretColumn(), 13);
    EXPECT_TRUE(form->htmlCode()->hasFocus());
}

TEST_F(LinkCheck, AnotherPageOpensOnlyAfterTheQuestionAboutChanges)
{
    writeFile(site.filePath("sub/b.html"), "<p><a href=\"../brak.html\">x</a></p>\r\n");
    QTest::keyClicks(form->htmlCode(), QStringLiteral("zmiana"));
    ASSERT_TRUE(form->document().Modified);
    const QString edited = text();
    checkLinks(true);
    QTreeWidget &list = panel().list();
    // The site's pages are read from their files: index.html's two first.
    ASSERT_EQ(list.topLevelItemCount(), 3);
    list.setCurrentItem(list.topLevelItem(2));
    QStringList asked;
    int answer = QMessageBox::Cancel;
    const UserPrompts::Answering answering([&](const UserPrompts::Prompt &prompt) {
        asked << prompt.text;
        return answer;
    });
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(asked, QStringList{u"Czy chcesz zapisać zmiany?"_qs});
    EXPECT_EQ(form->document().CurrentFileName, site.filePath("index.html"));
    EXPECT_EQ(text(), edited);

    answer = QMessageBox::No;
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(form->document().CurrentFileName, site.filePath("sub/b.html"));
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(caretColumn(), 13);
}

TEST_F(LinkCheck, KeysTypedDuringASiteRunStayInThePage)
{
    LinkTools &tools = LinkTools::of(*form, *form->htmlCode(), form->document());
    tools.checkSite(site.path());
    // The run's end comes through the event loop, after these keys.
    QTest::keyClicks(form->htmlCode(), QStringLiteral("ab"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tools.run().isRunning() && tools.panel(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().countText(), u"Odnośniki: 3, błędne: 1");
    EXPECT_TRUE(form->htmlCode()->hasFocus());
    QTest::keyClicks(form->htmlCode(), QStringLiteral("c"));
    EXPECT_TRUE(text().startsWith(u"abc<html>"));
}

TEST_F(LinkCheck, ASiteFolderThatIsNotThereIsNamed)
{
    QStringList shown;
    const UserPrompts::Answering answering([&](const UserPrompts::Prompt &prompt) {
        shown << prompt.text;
        return int(QMessageBox::Ok);
    });
    LinkTools &tools = LinkTools::of(*form, *form->htmlCode(), form->document());
    tools.checkSite(site.filePath("brak"));
    EXPECT_EQ(shown, QStringList{u"Nie ma folderu %1: nie sprawdzono odnośników witryny."_qs.arg(site.filePath("brak"))});
    EXPECT_FALSE(tools.run().isRunning());
    EXPECT_EQ(tools.panel(), nullptr);
}

TEST_F(LinkCheck, EscInThePanelReturnsToTheEditor)
{
    checkLinks(false);
    ASSERT_TRUE(panel().isVisible());
    QTest::keyClick(&panel().list(), Qt::Key_Escape);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(form->htmlCode()->hasFocus());
}

TEST_F(LinkCheck, CancelledQuestionChecksNothing)
{
    ModalAnswer answer(Modal::reject);
    form->item("Sprawdzodnosniki1")->trigger();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(LinkTools::of(*form, *form->htmlCode(), form->document()).panel(), nullptr);
}

namespace {

class LinkDialogFit : public testing::TestWithParam<int>
{
};

} // namespace

// At the desktop's font and a large one the texts show whole, no control
// stands on another, and the keyboard starts at "cała witryna".
TEST_P(LinkDialogFit, TextsFitAndTheFocusStartsAtTheSiteChoice)
{
    const DialogFit::FontScope scope(GetParam());
    QWidget window;
    window.resize(680, 500);
    window.show();
    LinkCheckDialog dialog(&window);
    dialog.reset(QStringLiteral("/tmp/witryna"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(DialogFit::faults(&dialog), QStringList());
    EXPECT_EQ(DialogFit::focusedControl(&dialog), u"CalaWitryna1");
    EXPECT_EQ(dialog.fields().folder, u"/tmp/witryna");
    EXPECT_FALSE(dialog.fields().wholeSite);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LinkDialogFit, testing::Values(0, 14),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param == 0 ? std::string("DefaultFont") : std::string("Font14pt");
                         });
