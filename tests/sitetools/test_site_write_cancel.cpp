// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFixture.h"

#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteReport.h"
#include "sitetools/SiteWriteRun.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QTreeWidget>

#include <map>

namespace {

// Enough pages that the writing is still on when the stop comes.
constexpr int ManyPages = 300;

const QByteArray OldPage = "<P>\xA3\xF3" "d\xBC</P>\n";
const QByteArray NewPage = "<P>Krak\xF3w</P>\n";

enum class Stop { Button, EscKey, ClosingThePreview };

struct StopCase {
    const char *name;
    Stop stop;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

QString pageName(int i)
{
    return QStringLiteral("wiele/s%1.htm").arg(i, 3, 10, QLatin1Char('0'));
}

} // namespace

class SiteWriteCancel : public SiteFixture
{
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        for (int i = 0; i < ManyPages; ++i)
            write(pageName(i), OldPage);
    }
    // The preview of Łódź to Kraków, its writing begun.
    TSiteReplacePreview &writing()
    {
        start(replacing(QStringLiteral("Łódź"), QStringLiteral("Kraków")));
        TSiteReplacePreview &preview = tools->preview();
        EXPECT_EQ(preview.list().topLevelItemCount(), ManyPages + 4);
        preview.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        return preview;
    }
    // Each of the many pages old or new byte for byte; how many are new.
    int newPages()
    {
        int written = 0;
        for (int i = 0; i < ManyPages; ++i) {
            const QByteArray bytes = read(pageName(i));
            if (bytes == NewPage)
                ++written;
            else
                EXPECT_EQ(bytes, OldPage) << pageName(i).toStdString();
        }
        return written;
    }
};

class SiteWriteStop : public SiteWriteCancel, public testing::WithParamInterface<StopCase>
{
};

// The report names every page: written, or not written because of the
// stop; and undo puts back every page written.
TEST_P(SiteWriteStop, LeavesEachPageOldOrNewAndNamesThoseNotWritten)
{
    TSiteReplacePreview &preview = writing();
    auto *button = preview.findChild<QPushButton *>(QStringLiteral("Button2"));
    EXPECT_EQ(button->text(), QStringLiteral("&Przerwij"));
    switch (GetParam().stop) {
    case Stop::Button:
        button->click();
        break;
    case Stop::EscKey:
        QTest::keyClick(&preview, Qt::Key_Escape);
        break;
    case Stop::ClosingThePreview:
        preview.close();
        EXPECT_TRUE(preview.isVisible()) << "it stays until the page begun is written";
        break;
    }
    EXPECT_TRUE(tools->writer().isCancelled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->writer().isRunning(); }, 20000));
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("&Anuluj"));

    const int written = newPages();
    EXPECT_LT(written, ManyPages);
    const QTreeWidget &list = tools->report().list();
    ASSERT_EQ(list.topLevelItemCount(), ManyPages + 4);
    int writtenRows = 0;
    int anyWritten = 0;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QString page = list.topLevelItem(i)->text(0);
        const QString line = list.topLevelItem(i)->text(1);
        const bool many = page.startsWith(QStringLiteral("wiele/"));
        if (line == QStringLiteral("niezapisana: przerwano")) {
            if (many) {
                EXPECT_EQ(read(page), OldPage) << page.toStdString();
            }
            continue;
        }
        EXPECT_TRUE(line.startsWith(QStringLiteral("zapisana"))) << page.toStdString() << ": " << line.toStdString();
        ++anyWritten;
        if (many)
            ++writtenRows;
    }
    EXPECT_EQ(writtenRows, written);

    if (anyWritten > 0) {
        ASSERT_TRUE(tools->canUndo());
        tools->Cofnijzamianewplikach();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->writer().isRunning(); }, 20000));
        EXPECT_EQ(newPages(), 0);
        EXPECT_EQ(read("dzial/pod.htm"), OldPage);
    }
}

INSTANTIATE_TEST_SUITE_P(Stops, SiteWriteStop,
                         testing::Values(StopCase{"PrzerwijButton", Stop::Button}, StopCase{"EscKey", Stop::EscKey},
                                         StopCase{"ClosingThePreview", Stop::ClosingThePreview}),
                         PrintedName());

// The window goes while the pages are written: it waits only for the page
// begun, and no page is torn.
TEST_F(SiteWriteCancel, ClosingTheWindowStopsTheWriting)
{
    writing();
    window.reset();
    EXPECT_LT(newPages(), ManyPages);
}

// A job that runs until it is stopped: going away stops it.
TEST(SiteWriteRunEnd, GoingAwayStopsTheJob)
{
    auto run = std::make_unique<SiteWriteRun>();
    std::atomic_bool started{false};
    ASSERT_TRUE(run->start([&started](const SiteWriteRun::Progress &, const std::atomic_bool &cancelled) {
        started = true;
        while (!cancelled)
            QThread::msleep(1);
        return QList<SiteReplace::Outcome>{};
    }));
    ASSERT_TRUE(QTest::qWaitFor([&started] { return started.load(); }, 20000));
    run.reset();
    SUCCEED() << "the job ended when its run went";
}
