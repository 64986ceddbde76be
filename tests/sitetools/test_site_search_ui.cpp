// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFixture.h"

#include "sitetools/SiteHitDelegate.h"
#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteResultsPanel.h"
#include "prompts/UserPrompts.h"
#include "editor/EditorText.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

const QString Lodz = QStringLiteral("Łódź");

QStringList headings(const QTreeWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(0);
    return texts;
}

} // namespace

TEST_F(SiteFixture, TheDialogHandsOverItsFieldsWithThePagesFolderByDefault)
{
    write("strona.htm", "<P>x</P>");
    ASSERT_TRUE(document->openDocument(path("strona.htm"), false));
    tools->Znajdzwplikach();
    TSiteDialog &dialog = tools->findDialog();
    SiteQuery q = dialog.query();
    EXPECT_EQ(q.folder, QDir::cleanPath(site.path()));
    EXPECT_EQ(q.patterns, (QStringList{"*.htm", "*.html", "*.shtml", "*.php"}));
    EXPECT_TRUE(q.subfolders);
    EXPECT_FALSE(q.matchCase || q.wholeWord || q.regex);
    EXPECT_TRUE(q.replacement.isEmpty());

    fill(dialog, "Edit1", Lodz);
    fill(dialog, "Edit4", QStringLiteral("*.txt *.htm"));
    for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
        dialog.findChild<QCheckBox *>(QString::fromLatin1(box))->click();
    q = dialog.query();
    EXPECT_EQ(q.text, Lodz);
    EXPECT_EQ(q.patterns, (QStringList{"*.txt", "*.htm"}));
    EXPECT_TRUE(q.matchCase && q.wholeWord && q.regex);
    EXPECT_FALSE(q.subfolders);

    // The replace dialog carries the replacement too.
    TSiteDialog &replace = replacing(Lodz, QStringLiteral("Kraków"));
    EXPECT_EQ(replace.query().replacement, QStringLiteral("Kraków"));
    EXPECT_EQ(replace.query().folder, QDir::cleanPath(site.path()));
}

// Lines where the expression took more than PCRE2's match limit: each
// page's heading and the summary count them; a page with no hit but such
// lines is listed too.
TEST_F(SiteFixture, LinesTheExpressionGaveUpOnAreCountedInTheHeadingAndTheSummary)
{
    const QByteArray tooComplex = QByteArray(40, 'a') + "b\n";
    write("zlozona.htm", tooComplex + "xa\n");
    write("tylko.htm", tooComplex + tooComplex);
    TSiteDialog &dialog = finding(QStringLiteral("(a+)+$"));
    dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->click();
    start(dialog);
    const SiteResultsPanel &panel = tools->resultsPanel();
    const QStringList shown = headings(panel.list());
    ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("tylko.htm (")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral(": 0 trafień, wiersze pominięte: 2 (wyrażenie zbyt złożone)")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral(": 1 trafienie, wiersze pominięte: 1 (wyrażenie zbyt złożone)")))
        << shown[1].toStdString();
    EXPECT_EQ(panel.summaryLabel().text(), QStringLiteral("Znaleziono 1 trafienie w 1 pliku (przeszukano 7 plików). "
                                                          "wiersze pominięte: 3 (wyrażenie zbyt złożone)."));
}

TEST_F(SiteFixture, ASearchFillsThePanelGroupedByPageWithACount)
{
    start(finding(QStringLiteral("łódź")));
    const SiteResultsPanel &panel = tools->resultsPanel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(headings(panel.list()),
              (QStringList{"dzial/pod.htm (ISO-8859-2): 1 trafienie", "iso.htm (ISO-8859-2): 2 trafienia",
                           "utf.html (UTF-8): 1 trafienie", "win.htm (Windows-1250): 1 trafienie"}));
    const QTreeWidgetItem *iso = panel.list().topLevelItem(1);
    ASSERT_EQ(iso->childCount(), 2);
    EXPECT_EQ(iso->child(0)->text(0), QStringLiteral("1: <P>Łódź i Warszawa</P>"));
    EXPECT_EQ(iso->child(1)->text(0), QStringLiteral("2: <P>znowu Łódź</P>"));
    // The hit is marked where it stands in the row.
    const QString row = iso->child(1)->text(0);
    const int start = iso->child(1)->data(0, SiteHitDelegate::MarkStartRole).toInt();
    const int length = iso->child(1)->data(0, SiteHitDelegate::MarkLengthRole).toInt();
    EXPECT_EQ(row.mid(start, length), Lodz);
    EXPECT_EQ(panel.summaryLabel().text(), QStringLiteral("Znaleziono 5 trafień w 4 plikach (przeszukano 5 plików)."));
}

// Enough pages that a search is still at its start when Esc comes.
class ManyPages : public SiteFixture
{
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        const QByteArray filler = QByteArray(4000, 'x') + "\xA3\xF3" "d\xBC\n";
        for (int i = 0; i < 1000; ++i)
            write(QStringLiteral("duzo/%1.htm").arg(i, 4, 10, QLatin1Char('0')), filler);
    }
};

TEST_F(ManyPages, EscInTheDialogCancelsARunningSearch)
{
    TSiteDialog &dialog = finding(Lodz);
    dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(tools->run().isRunning());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "the first Esc only stops the search";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->run().isRunning(); }, 20000));
    EXPECT_TRUE(tools->resultsPanel().summaryLabel().text().startsWith(QStringLiteral("Przerwano.")))
        << tools->resultsPanel().summaryLabel().text().toStdString();
    EXPECT_LT(tools->resultsPanel().list().topLevelItemCount(), 1000);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ManyPages, EscInThePanelCancelsARunningSearchThenClosesIt)
{
    TSiteDialog &dialog = finding(Lodz);
    dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(tools->run().isRunning());
    SiteResultsPanel &panel = tools->resultsPanel();
    panel.activateWindow();
    panel.list().setFocus();
    QTest::keyClick(panel.list().viewport(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->run().isRunning(); }, 20000));
    EXPECT_TRUE(panel.summaryLabel().text().startsWith(QStringLiteral("Przerwano."))) << panel.summaryLabel().text().toStdString();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(dialog.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isVisible());
    QTest::keyClick(panel.list().viewport(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(ManyPages, ClosingTheDialogLeavesTheSearchToThePanel)
{
    TSiteDialog &dialog = finding(Lodz);
    dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(tools->run().isRunning());
    dialog.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->run().isRunning(); }, 20000));
    EXPECT_EQ(tools->resultsPanel().summaryLabel().text(),
              QStringLiteral("Znaleziono 1005 trafień w 1004 plikach (przeszukano 1005 plików)."));
}

TEST_F(ManyPages, ANewSearchTakesOverFromARunningOne)
{
    finding(Lodz).findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(tools->run().isRunning());
    start(replacing(QStringLiteral("Warszawa"), QStringLiteral("Kraków")));
    const SiteResultsPanel &panel = tools->resultsPanel();
    EXPECT_FALSE(panel.isRunning());
    EXPECT_EQ(panel.summaryLabel().text(), QStringLiteral("Przerwano: zaczęło się nowe wyszukiwanie."));
    EXPECT_FALSE(tools->findDialog().findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isVisible());
    EXPECT_EQ(tools->preview().list().topLevelItemCount(), 1);
    EXPECT_FALSE(tools->preview().isRunning());
}

TEST_F(SiteFixture, EnterOnAHitOpensItsPageThereAfterTheSaveQuestion)
{
    QTest::keyClicks(editor, QStringLiteral("niezapisany tekst"));
    ASSERT_TRUE(document->Modified);
    start(finding(Lodz));
    QTreeWidget &list = tools->resultsPanel().list();
    QTreeWidgetItem *second = list.topLevelItem(1)->child(1);
    list.setCurrentItem(second);
    list.setFocus();
    QStringList asked;
    {
        const UserPrompts::Answering answer([&asked](const UserPrompts::Prompt &prompt) {
            asked << prompt.text;
            return int(QMessageBox::No);
        });
        QTest::keyClick(list.viewport(), Qt::Key_Return);
    }
    EXPECT_EQ(asked, QStringList{QStringLiteral("Czy chcesz zapisać zmiany?")});
    EXPECT_EQ(document->CurrentFileName, path("iso.htm"));
    EXPECT_EQ(editor->caretLine(), 1);
    EXPECT_EQ(editor->textCursor().selectedText(), Lodz);
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));

    // A hit of the page already open only moves the selection: no question.
    list.setCurrentItem(list.topLevelItem(1)->child(0));
    const UserPrompts::Answering none([](const UserPrompts::Prompt &prompt) {
        ADD_FAILURE() << prompt.text.toStdString();
        return int(QMessageBox::Cancel);
    });
    emit list.itemActivated(list.currentItem(), 0);
    EXPECT_EQ(editor->caretLine(), 0);
    EXPECT_EQ(editor->textCursor().selectedText(), Lodz);
}

TEST_F(SiteFixture, ThePanelShowsTenThousandHitsAndCountsTheRest)
{
    QByteArray many;
    for (int i = 0; i < SiteResultsPanel::MaxShownHits + 5; ++i)
        many += "ab\n";
    write("wiele.htm", many);
    start(finding(QStringLiteral("ab")));
    const QTreeWidget &list = tools->resultsPanel().list();
    ASSERT_EQ(list.topLevelItemCount(), 2) << list.topLevelItem(0)->text(0).toStdString();
    EXPECT_EQ(list.topLevelItem(0)->childCount(), SiteResultsPanel::MaxShownHits);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("wiele.htm (ISO-8859-2): 10005 trafień"));
    EXPECT_EQ(list.topLevelItem(1)->text(0), QStringLiteral("... i 5 trafień więcej (lista pokazuje pierwsze 10 000)"));
}
