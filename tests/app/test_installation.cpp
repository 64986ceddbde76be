// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/AddinFolder.h"
#include "tools/CheckProgram.h"
#include "startup/CommandLine.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks two choices made from where and how the program was started: which folder the add-ins
// come from, and whether the command line gets a printed answer. The folder test builds a small
// installation tree in a temporary folder and asks twice, before and after a folder "adds" exists
// beside the program.
TEST(AddinFolder, IsBesideTheProgramWhenThereElseTheInstalledOne)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    // Nothing has made this folder, so the installed path is given back whether or not it exists.
    EXPECT_EQ(addinFolder(bin), root.filePath(QStringLiteral("usr/share/veltrane/adds")));
    // From here both answers are possible, and the folder beside the program has to win.
    ASSERT_TRUE(QDir(bin).mkdir(QStringLiteral("adds")));
    EXPECT_EQ(addinFolder(bin), root.filePath(QStringLiteral("usr/bin/adds")));
    EXPECT_EQ(addinFolder(), addinFolder(QCoreApplication::applicationDirPath()));
}

TEST(CheckProgram, IsBesideTheProgramWhenThereElseTheInstalledOne)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    const QString installed = root.filePath(QStringLiteral("usr/libexec/veltrane/veltrane-check"));
    EXPECT_EQ(checkProgram(bin), installed);
    // Only a program counts: a file of that name that cannot run does not.
    QFile beside(QDir(bin).filePath(QStringLiteral("veltrane-check")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    EXPECT_EQ(checkProgram(bin), installed);
    ASSERT_TRUE(beside.setPermissions(beside.permissions() | QFile::ExeOwner));
    EXPECT_EQ(checkProgram(bin), beside.fileName());
    // The build puts one beside the tests too.
    EXPECT_TRUE(QFileInfo(checkProgram()).isExecutable()) << checkProgram().toStdString();
}

TEST(CommandLine, HelpAndVersionAnswerInPolishAnythingElseStartsTheProgram)
{
    EXPECT_EQ(CommandLine::answer({QStringLiteral("--version")}), QStringLiteral("HTML Veltrane 2.1\n"));
    const QString help = CommandLine::answer({QStringLiteral("--help")});
    EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: veltrane [PLIK]\n"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("\nHTML Veltrane, edytor kodu stron HTML. Otwiera PLIK, gdy go podano.\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("--version  pokazuje wersję programu i kończy pracę")));
    EXPECT_TRUE(help.contains(QStringLiteral("-h, --help")));
    EXPECT_EQ(CommandLine::answer({QStringLiteral("-h")}), help);
    for (const QStringList &start : {QStringList(), QStringList{QStringLiteral("strona.html")},
                                     QStringList{QStringLiteral("--help"), QStringLiteral("x")},
                                     QStringList{QStringLiteral("-help")}})
        EXPECT_TRUE(CommandLine::answer(start).isEmpty()) << start.join(u' ').toStdString();
}
