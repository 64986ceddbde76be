// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFixture.h"

#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteReport.h"
#include "sitetools/SiteWriteRun.h"

#include "support/DialogFit.h"
#include "support/QtPrinters.h"

#include <QApplication>

namespace {

// Offscreen, a dialog counts as active with its parent window before its
// own activation has come.
bool active(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

// Every window of the folder search shows its texts whole, its controls
// apart, and opens with the keyboard where the user starts.
TEST_F(SiteFixture, TheWindowsTextsFitAndTheFocusIsWhereTheUserStarts)
{
    for (const bool replace : {false, true}) {
        TSiteDialog *dialog = replace ? &replacing(QStringLiteral("Łódź"), QStringLiteral("x"))
                                      : &finding(QStringLiteral("Łódź"));
        ASSERT_TRUE(active(dialog));
        EXPECT_EQ(DialogFit::faults(dialog), QStringList()) << dialog->objectName().toStdString();
        EXPECT_EQ(DialogFit::focusedControl(dialog), QStringLiteral("Edit1"));
    }
    start(tools->replaceDialog());
    TSiteReplacePreview &preview = tools->preview();
    preview.activateWindow();
    ASSERT_TRUE(active(&preview));
    EXPECT_EQ(DialogFit::faults(&preview), QStringList());
    EXPECT_EQ(DialogFit::focusedControl(&preview), QStringLiteral("SitePreviewList1"));
    preview.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tools->writer().isRunning(); }, 20000));
    TSiteReport &report = tools->report();
    ASSERT_TRUE(active(&report));
    EXPECT_EQ(DialogFit::faults(&report), QStringList());
    EXPECT_EQ(DialogFit::focusedControl(&report), QStringLiteral("SiteReportList1"));
}
