// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AddinFolder.h"
#include "app/CommandLine.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AddinFolder, IsBesideTheProgramWhenThereElseTheInstalledOne)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    EXPECT_EQ(addinFolder(bin), root.filePath(QStringLiteral("usr/share/veltrane/adds")));
    ASSERT_TRUE(QDir(bin).mkdir(QStringLiteral("adds")));
    EXPECT_EQ(addinFolder(bin), root.filePath(QStringLiteral("usr/bin/adds")));
    EXPECT_EQ(addinFolder(), addinFolder(QCoreApplication::applicationDirPath()));
}

TEST(CommandLine, HelpAndVersionAnswerInPolishAnythingElseStartsTheProgram)
{
    EXPECT_EQ(CommandLine::answer({QStringLiteral("--version")}), QStringLiteral("HTML Veltrane 2.0\n"));
    const QString help = CommandLine::answer({QStringLiteral("--help")});
    EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: veltrane [PLIK]\n"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--version  pokazuje wersję programu i kończy pracę")));
    EXPECT_TRUE(help.contains(QStringLiteral("-h, --help")));
    EXPECT_EQ(CommandLine::answer({QStringLiteral("-h")}), help);
    for (const QStringList &start : {QStringList(), QStringList{QStringLiteral("strona.html")},
                                     QStringList{QStringLiteral("--help"), QStringLiteral("x")},
                                     QStringList{QStringLiteral("-help")}})
        EXPECT_TRUE(CommandLine::answer(start).isEmpty()) << start.join(u' ').toStdString();
}
