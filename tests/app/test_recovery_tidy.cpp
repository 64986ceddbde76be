// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecoveryFiles.h"
#include "session/RecoveryTidy.h"
#include "files/FilePath.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>

namespace {

constexpr char LockTemporary[] = ".0123456789abcdef0123456789abcdef01234567.lock.Ab12cd";

// An id whose process has ended and been reaped.
qint64 deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

QList<QByteArray> statOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.sliced(line.lastIndexOf(')') + 2).split(' ');
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ageBy(const QString &path, int seconds)
{
    struct timeval now;
    ::gettimeofday(&now, nullptr);
    now.tv_sec -= seconds;
    const struct timeval times[2] = {now, now};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

// A recovery folder of the test's own, and a live process standing in for
// another window: a `sleep` whose id, start and name a lock can record.
class RecoveryTidyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_state.isValid());
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
        ASSERT_TRUE(RecoveryFiles::makeFolder());
        m_sleep.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        ASSERT_TRUE(m_sleep.waitForStarted());
        // Past the exec: the name is sleep's, not this program's.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(m_sleep.processId()));
            return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep";
        }, 5000));
    }
    void TearDown() override
    {
        m_sleep.kill();
        m_sleep.waitForFinished();
        qputenv("XDG_STATE_HOME", m_oldState);
    }

    RecoveryFiles::Process live() const
    {
        RecoveryFiles::Process process = RecoveryFiles::Process::current();
        process.pid = m_sleep.processId();
        process.started = statOf(process.pid).value(19);
        process.program = "sleep";
        return process;
    }
    static RecoveryFiles::Process dead()
    {
        RecoveryFiles::Process process = RecoveryFiles::Process::current();
        process.pid = deadPid();
        return process;
    }
    static void writeMark(const QString &file, const RecoveryFiles::Process &owner)
    {
        RecoveryFiles::Entry mark;
        mark.owner = owner;
        mark.originalPath = QStringLiteral("/tmp/page.htm");
        ASSERT_TRUE(RecoveryFiles::write(file, mark).ok());
    }
    QString inFolder(const QString &name) const { return RecoveryFiles::folder() + u'/' + name; }

    QTemporaryDir m_state;
    QByteArray m_oldState;
    QProcess m_sleep;
};

enum class Owner { Dead, LiveEditor, LiveOtherProgram, LiveOldLock, OtherBoot, ThisProcess };

struct LockCase {
    const char *name;
    Owner owner;
    bool removed;
};

void PrintTo(const LockCase &c, std::ostream *os)
{
    *os << c.name;
}

class TidyLocks : public RecoveryTidyTest, public testing::WithParamInterface<LockCase>
{
protected:
    RecoveryFiles::Process owner() const
    {
        RecoveryFiles::Process process = live();
        switch (GetParam().owner) {
        case Owner::Dead:
            return dead();
        case Owner::LiveEditor:
            return process;
        case Owner::LiveOtherProgram:
            process.program = "veltrane";
            return process;
        case Owner::LiveOldLock:
            // Written before the boot and the program were recorded.
            process.boot.clear();
            process.program.clear();
            return process;
        case Owner::OtherBoot:
            process.boot = "00000000-0000-0000-0000-000000000000";
            return process;
        case Owner::ThisProcess:
            return RecoveryFiles::Process::current();
        }
        return process;
    }
};

} // namespace

TEST_P(TidyLocks, RemovesOnlyTheLocksOfProcessesThatAreGone)
{
    const QString page = m_state.filePath(QStringLiteral("page.htm"));
    writeMark(RecoveryFiles::lockFile(page), owner());
    RecoveryTidy::tidy();
    EXPECT_EQ(!QFile::exists(RecoveryFiles::lockFile(page)), GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Owners, TidyLocks,
                         testing::Values(LockCase{"dead process", Owner::Dead, true},
                                         LockCase{"live editor", Owner::LiveEditor, false},
                                         LockCase{"live process of another program", Owner::LiveOtherProgram, true},
                                         LockCase{"live process of an old lock", Owner::LiveOldLock, false},
                                         LockCase{"process of another boot", Owner::OtherBoot, true},
                                         LockCase{"this process", Owner::ThisProcess, false}),
                         PrintedName());

TEST_F(RecoveryTidyTest, NewLocksRecordTheBootAndTheProgram)
{
    const QString page = m_state.filePath(QStringLiteral("page.htm"));
    RecoveryFiles::lock(page);
    const std::optional<RecoveryFiles::Process> owner =
        RecoveryFiles::ownerOf(FilePath::toBytes(RecoveryFiles::lockFile(page)));
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->boot.isEmpty());
    EXPECT_FALSE(owner->program.isEmpty());
    EXPECT_EQ(*owner, RecoveryFiles::Process::current());
    EXPECT_TRUE(owner->running());
    RecoveryFiles::unlock(page);
}

TEST_F(RecoveryTidyTest, RemovesTheTemporariesOfWritersThatAreGone)
{
    const QString deadEntry = inFolder(QStringLiteral(".%1.rec.Ab12cd").arg(deadPid()));
    const QString deadNote = inFolder(QStringLiteral(".%1-2.save.xY9zQ1").arg(deadPid()));
    const QString liveNote = inFolder(QStringLiteral(".%1-2.save.xY9zQ1").arg(m_sleep.processId()));
    const QString oldLock = inFolder(QString::fromLatin1(LockTemporary));
    const QString heldLock = inFolder(QString::fromLatin1(LockTemporary).replace(u'0', u'1'));
    const QString freshLock = inFolder(QString::fromLatin1(LockTemporary).replace(u'0', u'2'));
    // Not a temporary of the writer: a name the user or another part gave.
    const QString other = inFolder(QStringLiteral(".%1.rec.backup").arg(deadPid()));
    for (const QString &file : {deadEntry, deadNote, liveNote, oldLock, heldLock, freshLock, other})
        writeBytes(file, "half");
    for (const QString &file : {deadEntry, deadNote, liveNote, oldLock, heldLock, other})
        ageBy(file, 2 * RecoveryTidy::TemporaryAge);
    QFile held(heldLock);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    RecoveryTidy::tidy();
    EXPECT_FALSE(QFile::exists(deadEntry));
    EXPECT_FALSE(QFile::exists(deadNote));
    EXPECT_FALSE(QFile::exists(oldLock));
    EXPECT_TRUE(QFile::exists(liveNote));
    EXPECT_TRUE(QFile::exists(heldLock));
    EXPECT_TRUE(QFile::exists(freshLock));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(RecoveryTidyTest, RemovesTheUndoFoldersOfRunsThatAreGone)
{
    const QString deadRun = inFolder(QStringLiteral("zamiana-Dd1234"));
    const QString liveRun = inFolder(QStringLiteral("zamiana-Ll1234"));
    const QString unmarked = inFolder(QStringLiteral("zamiana-Uu1234"));
    for (const QString &folder : {deadRun, liveRun, unmarked}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        writeBytes(folder + QStringLiteral("/zamiana.txt"), "record");
    }
    writeMark(RecoveryFiles::ownerFile(deadRun), dead());
    writeMark(RecoveryFiles::ownerFile(liveRun), live());
    RecoveryTidy::tidy();
    EXPECT_FALSE(QFileInfo::exists(deadRun));
    EXPECT_TRUE(QFileInfo::exists(liveRun + QStringLiteral("/zamiana.txt")));
    EXPECT_TRUE(QFileInfo::exists(unmarked + QStringLiteral("/zamiana.txt")));
}

TEST_F(RecoveryTidyTest, LeavesLinksAloneAndNeverFollowsThem)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // What the links point at would each be removed were it in the folder.
    const QString lockTarget = outside.filePath(QStringLiteral("target.lock"));
    writeMark(lockTarget, dead());
    const QString temporaryTarget = outside.filePath(QStringLiteral("target.tmp"));
    writeBytes(temporaryTarget, "half");
    const QString runTarget = outside.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(runTarget));
    writeMark(RecoveryFiles::ownerFile(runTarget), dead());
    writeBytes(runTarget + QStringLiteral("/page.htm"), "the user's page");
    const QString lockLink = RecoveryFiles::lockFile(m_state.filePath(QStringLiteral("page.htm")));
    const QString temporaryLink = inFolder(QStringLiteral(".%1.rec.Ab12cd").arg(deadPid()));
    const QString runLink = inFolder(QStringLiteral("zamiana-Ss1234"));
    ASSERT_TRUE(QFile::link(lockTarget, lockLink));
    ASSERT_TRUE(QFile::link(temporaryTarget, temporaryLink));
    ASSERT_TRUE(QFile::link(runTarget, runLink));
    // A link planted inside an undo folder of a run that is gone.
    const QString deadRun = inFolder(QStringLiteral("zamiana-Dd1234"));
    ASSERT_TRUE(QDir().mkdir(deadRun));
    writeMark(RecoveryFiles::ownerFile(deadRun), dead());
    ASSERT_TRUE(QFile::link(runTarget, deadRun + QStringLiteral("/inside")));
    RecoveryTidy::tidy();
    for (const QString &link : {lockLink, temporaryLink, runLink})
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << qPrintable(link);
    EXPECT_TRUE(QFile::exists(lockTarget));
    EXPECT_TRUE(QFile::exists(temporaryTarget));
    EXPECT_TRUE(QFile::exists(RecoveryFiles::ownerFile(runTarget)));
    EXPECT_TRUE(QFile::exists(runTarget + QStringLiteral("/page.htm")));
    EXPECT_FALSE(QFileInfo::exists(deadRun));
}
