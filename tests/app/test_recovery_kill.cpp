// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"
#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "files/DiskState.h"
#include "editor/HTMLCodeEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

namespace {

constexpr char ChildVariable[] = "VELTRANE_RECOVERY_SESSION";
// The child's test main gives it a recovery folder of its own; this one
// names the parent's choice instead.
constexpr char StateVariable[] = "VELTRANE_RECOVERY_STATE";

// The session in the child: random typing with pauses, every snapshot's
// hash printed before it is written and again once it is on disk.
void runSession(const QByteArray &seed)
{
    qputenv("XDG_STATE_HOME", qgetenv(StateVariable));
    TForm1 form;
    form.show();
    form.document().recovery().setDelays(20, 150);
    form.document().recovery().observer = [](quint64 hash, bool written) {
        std::printf("%s %llx\n", written ? "done" : "snap", static_cast<unsigned long long>(hash));
        std::fflush(stdout);
    };
    std::mt19937 random(seed.toUInt());
    const QString letters = QStringLiteral("abc <>/\u0105\u017C");
    for (int step = 0; step < 3000; ++step) {
        const int what = int(random() % 10);
        if (what == 0)
            QTest::keyClick(form.htmlCode(), Qt::Key_Return);
        else if (what == 1)
            QTest::keyClick(form.htmlCode(), Qt::Key_Backspace);
        else
            form.htmlCode()->insertPlainText(letters.at(int(random() % letters.size())));
        std::printf("step %d\n", step);
        std::fflush(stdout);
        QTest::qWait(int(random() % 40));
    }
}

} // namespace

// The child is this same test, started again with the variable set.
TEST(RecoveryAfterAKill, HoldsTheTextOfTheLastAutosave)
{
    const QByteArray childSeed = qgetenv(ChildVariable);
    if (!childSeed.isEmpty()) {
        runSession(childSeed);
        return;
    }
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        const unsigned seed = random();
        const int killAt = 20 + int(random() % 120);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", kill at step " << killAt);
        QTemporaryDir state;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QString::number(seed));
        environment.insert(QString::fromLatin1(StateVariable), state.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RecoveryAfterAKill.HoldsTheTextOfTheLastAutosave")});
        ASSERT_TRUE(child.waitForStarted());
        QList<QByteArray> lines;
        bool killed = false;
        QByteArray pending;
        while (!killed && child.state() == QProcess::Running && child.waitForReadyRead(20000)) {
            pending += child.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                lines << pending.first(end);
                pending.remove(0, end + 1);
                if (lines.last() == "step " + QByteArray::number(killAt)) {
                    ::kill(pid_t(child.processId()), SIGKILL);
                    killed = true;
                    break;
                }
            }
        }
        const qint64 pid = child.processId();
        child.waitForFinished();
        ASSERT_TRUE(killed) << "the session ended before its step";
        // What the parent read after the kill came before it.
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (!line.isEmpty())
                lines << line;
        QList<QByteArray> snaps;
        qsizetype lastDone = -1;
        for (const QByteArray &line : lines) {
            if (line.startsWith("snap "))
                snaps << line.sliced(5);
            else if (line.startsWith("done "))
                lastDone = snaps.lastIndexOf(line.sliced(5));
        }
        if (snaps.isEmpty())
            continue; // killed before any autosave: nothing to hold
        QFile file(state.path() + QStringLiteral("/veltrane/recovery/%1.rec").arg(pid));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const std::optional<RecoveryFiles::Entry> entry = RecoveryFiles::decode(file.readAll());
        ASSERT_TRUE(entry) << "the recovery file is whole";
        const QByteArray hash = QByteArray::number(ContentHash::of(entry->bytes), 16);
        // The last one on disk, or one begun after it that the kill caught
        // between its rename and its report.
        const qsizetype at = snaps.lastIndexOf(hash);
        EXPECT_GE(at, 0) << "the file holds no snapshot's text";
        EXPECT_GE(at, lastDone) << "the file holds an older text than the last written";
        EXPECT_EQ(entry->owner.pid, pid);
    }
}
