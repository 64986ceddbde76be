// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A record cut short (the program stopped, the disk filled while a line was
// written) still takes the next page's line whole: its undo finds the page.
TEST(SiteRecordCut, ALineAfterACutOneIsKept)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/cofnij");
    const SiteRecord::Entry first{dir.path() + QStringLiteral("/a.html"), QStringLiteral("1"), {3, 7}, {4, 8}, 1};
    ASSERT_TRUE(SiteRecord::note(folder, first).ok());
    {
        QFile record(SiteRecord::recordPath(folder));
        ASSERT_TRUE(record.open(QIODevice::Append));
        record.write("2f746d702f622e68746d6c 32");
    }
    const SiteRecord::Entry next{dir.path() + QStringLiteral("/c.html"), QStringLiteral("3"), {5, 9}, {6, 10}, 2};
    ASSERT_TRUE(SiteRecord::note(folder, next).ok());
    const FileResult<QList<SiteRecord::Entry>> entries = SiteRecord::entries(folder);
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries.value().size(), 2);
    EXPECT_EQ(entries.value().front().path, first.path);
    EXPECT_EQ(entries.value().back().path, next.path);
    EXPECT_EQ(entries.value().back().count, 2);
}

} // namespace
