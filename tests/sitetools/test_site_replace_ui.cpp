// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFixture.h"

#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteReport.h"
#include "sitetools/SiteWriteRun.h"
#include "session/RecoveryFiles.h"
#include "editor/EditorText.h"

#include "support/QtPrinters.h"

#include <QLabel>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

const QString Lodz = QStringLiteral("Łódź");
const QString Krakow = QStringLiteral("Kraków");

// The rows of a list: its columns joined by " | ".
QStringList rowsOf(const QTreeWidget &list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < list.columnCount(); ++c)
            columns << list.topLevelItem(i)->text(c);
        rows << columns.join(QStringLiteral(" | "));
    }
    return rows;
}

QTreeWidgetItem *rowOf(const QTreeWidget &list, const QString &page)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(0) == page)
            return list.topLevelItem(i);
    }
    ADD_FAILURE() << "no row for " << page.toStdString();
    return nullptr;
}

} // namespace

class SiteReplaceFixture : public SiteFixture
{
protected:
    // The preview of replacing Łódź by Kraków across the site.
    TSiteReplacePreview &previewed()
    {
        start(replacing(Lodz, Krakow));
        return tools->preview();
    }
    // Its button, then the writing on the worker to its end.
    void writeTicked(TSiteReplacePreview &preview)
    {
        preview.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        waitForWriter();
    }
    void waitForWriter()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !tools->writer().isRunning(); }, 20000));
    }
};

TEST_F(SiteReplaceFixture, ThePreviewListsEachPageWithItsCountAndATick)
{
    TSiteReplacePreview &preview = previewed();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(rowsOf(preview.list()),
              (QStringList{"dzial/pod.htm | ISO-8859-2 | 1", "iso.htm | ISO-8859-2 | 2", "utf.html | UTF-8 | 1",
                           "win.htm | Windows-1250 | 1"}));
    for (int i = 0; i < preview.list().topLevelItemCount(); ++i)
        EXPECT_EQ(preview.list().topLevelItem(i)->checkState(0), Qt::Checked);
    // On request, the lines before and after.
    QTreeWidgetItem *iso = rowOf(preview.list(), QStringLiteral("iso.htm"));
    iso->setExpanded(true);
    ASSERT_EQ(iso->childCount(), 4);
    EXPECT_EQ(iso->child(0)->text(0), QStringLiteral("1 przed: <P>Łódź i Warszawa</P>"));
    EXPECT_EQ(iso->child(1)->text(0), QStringLiteral("1 po: <P>Kraków i Warszawa</P>"));
    EXPECT_EQ(iso->child(3)->text(0), QStringLiteral("2 po: <P>znowu Kraków</P>"));
    // Nothing is written before the button.
    EXPECT_EQ(read("iso.htm"), QByteArray("<P>\xA3\xF3" "d\xBC i Warszawa</P>\n<P>znowu \xA3\xF3" "d\xBC</P>\n"));
}

TEST_F(SiteReplaceFixture, OnlyTheTickedPagesAreWrittenAndTheReportNamesThem)
{
    const QByteArray utf = read("utf.html");
    TSiteReplacePreview &preview = previewed();
    rowOf(preview.list(), QStringLiteral("utf.html"))->setCheckState(0, Qt::Unchecked);
    writeTicked(preview);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(read("utf.html"), utf);
    EXPECT_EQ(read("iso.htm"), QByteArray("<P>Krak\xF3w i Warszawa</P>\n<P>znowu Krak\xF3w</P>\n"));
    EXPECT_EQ(read("win.htm"), QByteArray("<META charset=\"windows-1250\">\r\n<P>Krak\xF3w</P>\r\n"));
    EXPECT_EQ(read("dzial/pod.htm"), QByteArray("<P>Krak\xF3w</P>\n"));

    TSiteReport &report = tools->report();
    EXPECT_TRUE(report.isVisible());
    EXPECT_EQ(rowsOf(report.list()), (QStringList{"dzial/pod.htm | zapisana, 1 zmiana", "iso.htm | zapisana, 2 zmiany",
                                                  "win.htm | zapisana, 1 zmiana"}));
    EXPECT_EQ(report.summaryLabel().text(), QStringLiteral("Zapisano 3 pliki, pominięto 0 plików, błędów: 0."));
    EXPECT_TRUE(tools->canUndo());
}

TEST_F(SiteReplaceFixture, APageChangedOnDiskSinceThePreviewIsSkippedAndNamed)
{
    TSiteReplacePreview &preview = previewed();
    const QByteArray changed = "<P>\xA3\xF3" "d\xBC zmieniona</P>\n";
    write("dzial/pod.htm", changed);
    writeTicked(preview);
    EXPECT_EQ(read("dzial/pod.htm"), changed);
    const QTreeWidgetItem *row = rowOf(tools->report().list(), QStringLiteral("dzial/pod.htm"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->text(1).startsWith(QStringLiteral("pominięta: "))) << row->text(1).toStdString();
    EXPECT_TRUE(row->text(1).contains(QStringLiteral("pod.htm"))) << row->text(1).toStdString();
    EXPECT_EQ(rowOf(tools->report().list(), QStringLiteral("iso.htm"))->text(1), QStringLiteral("zapisana, 2 zmiany"));
}

TEST_F(SiteReplaceFixture, TheOpenPageIsChangedInTheEditorAsOneUndoStep)
{
    const QByteArray onDisk = read("iso.htm");
    ASSERT_TRUE(document->openDocument(path("iso.htm"), false));
    const QString before = EditorText::wholeText(*editor);
    writeTicked(previewed());
    EXPECT_EQ(read("iso.htm"), onDisk) << "the open page's file is left to the editor's save";
    EXPECT_EQ(EditorText::wholeText(*editor), QStringLiteral("<P>Kraków i Warszawa</P>\r\n<P>znowu Kraków</P>\r\n"));
    EXPECT_TRUE(document->Modified);
    EXPECT_EQ(rowOf(tools->report().list(), QStringLiteral("iso.htm"))->text(1),
              QStringLiteral("zmieniona w edytorze (jeszcze niezapisana), 2 zmiany"));
    editor->undoStep();
    EXPECT_EQ(EditorText::wholeText(*editor), before);
    EXPECT_FALSE(document->Modified);
}

TEST_F(SiteReplaceFixture, UndoGivesBackEveryWrittenPageByteForByte)
{
    const QStringList pages{"iso.htm", "win.htm", "utf.html", "dzial/pod.htm", "inna.htm"};
    QList<QByteArray> originals;
    for (const QString &page : pages)
        originals << read(page);
    QList<bool> undoable;
    QObject::connect(tools, &SiteTools::undoableChanged, tools, [&undoable](bool on) { undoable << on; });
    EXPECT_FALSE(tools->canUndo());
    writeTicked(previewed());
    ASSERT_NE(read("utf.html"), originals[2]);
    // The report's own button.
    tools->report().findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    waitForWriter();
    for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_EQ(read(pages[i]), originals[i]) << pages[i].toStdString();
    EXPECT_EQ(rowsOf(tools->report().list()).size(), 4);
    EXPECT_EQ(tools->report().summaryLabel().text(), QStringLiteral("Przywrócono 4 pliki, pominięto 0 plików, błędów: 0."));
    EXPECT_FALSE(tools->canUndo());
    EXPECT_EQ(undoable, (QList<bool>{true, false}));
}

TEST_F(SiteReplaceFixture, UndoLeavesAPageChangedSinceTheReplace)
{
    writeTicked(previewed());
    const QByteArray edited = "<P>poprawiona</P>\n";
    write("win.htm", edited);
    tools->Cofnijzamianewplikach();
    waitForWriter();
    EXPECT_EQ(read("win.htm"), edited);
    const QTreeWidgetItem *row = rowOf(tools->report().list(), QStringLiteral("win.htm"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->text(1).startsWith(QStringLiteral("pominięta: "))) << row->text(1).toStdString();
    EXPECT_EQ(rowOf(tools->report().list(), QStringLiteral("iso.htm"))->text(1), QStringLiteral("przywrócona"));
}

TEST_F(SiteReplaceFixture, TheCopiesLiveInAPrivateFolderInsideTheRecoveryFolderUntilTheEnd)
{
    const QString recovery = RecoveryFiles::folder();
    const auto copies = [&recovery] {
        return QDir(recovery).entryList({QStringLiteral("zamiana-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QStringList before = copies();
    writeTicked(previewed());
    QStringList made = copies();
    for (const QString &old : before)
        made.removeAll(old);
    ASSERT_EQ(made.size(), 1);
    const QFileInfo folder(QDir(recovery).filePath(made.first()));
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath()).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0700u);
    window.reset();
    EXPECT_FALSE(folder.exists()) << "a clean end takes the copies";
}
