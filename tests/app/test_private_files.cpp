// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "files/FilePath.h"
#include "files/FileSave.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Octal in failure messages.
struct Mode {
    mode_t value;
    bool operator==(const Mode &other) const = default;
};
void PrintTo(const Mode &mode, std::ostream *os)
{
    *os << "0" << std::oct << mode.value;
}
Mode mode(const QString &path)
{
    return Mode{modeOf(path)};
}

struct PrivacyCase {
    mode_t umask;
    mode_t folderBefore; // 0: no recovery folder yet
};

void PrintTo(const PrivacyCase &c, std::ostream *os)
{
    *os << "umask " << std::oct << c.umask << (c.folderBefore ? " folder " : " new folder");
    if (c.folderBefore)
        *os << std::oct << c.folderBefore;
}

// A recovery folder of the test's own under the umask of the case, which is
// the process's own only for the test's time.
class PrivateFiles : public MainFormFixture, public testing::WithParamInterface<PrivacyCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        oldUmask = ::umask(GetParam().umask);
        MainFormFixture::SetUp();
        form->document().recovery().setDelays(30, 300);
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        ::umask(oldUmask);
        qputenv("XDG_STATE_HOME", oldState);
    }

    QTemporaryDir state;
    QByteArray oldState;
    mode_t oldUmask = 022;
};

} // namespace

TEST_P(PrivateFiles, TheRecoveryFolderAndItsFilesAreTheUsersAlone)
{
    const PrivacyCase c = GetParam();
    const QString folder = RecoveryFiles::folder();
    const QString older = folder + QStringLiteral("/older.rec");
    if (c.folderBefore) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderBefore), 0);
        // What a run before this one left, open to all.
        writeBytes(older, "older");
        ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0644), 0);
    }
    const QString page = state.filePath(QStringLiteral("page.htm"));
    writeBytes(page, "<P>a</P>");
    ASSERT_TRUE(form->openDocument(page, false));
    key(Qt::Key_X);
    const QString own = RecoveryFiles::ownFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 3000));
    form->document().recovery().finish();
    EXPECT_EQ(mode(folder), Mode{0700});
    EXPECT_EQ(mode(own), Mode{0600});
    EXPECT_EQ(mode(RecoveryFiles::lockFile(page)), Mode{0600});
    if (c.folderBefore) {
        EXPECT_EQ(mode(older), Mode{0600});
    }
    // A file made wider by hand is written back for the user alone.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0666), 0);
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    ASSERT_TRUE(RecoveryFiles::write(own, entry).ok());
    EXPECT_EQ(mode(own), Mode{0600});
    // Pages are not narrowed: a saved one keeps its mode, a new one gets
    // what the umask gives.
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(mode(page), Mode{mode_t(0666 & ~c.umask)});
    const QString fresh = state.filePath(QStringLiteral("fresh.htm"));
    ASSERT_TRUE(FileSave::save(fresh, [](ByteSink &sink) { return sink.write(QByteArray("new")); }).ok());
    EXPECT_EQ(mode(fresh), Mode{mode_t(0666 & ~c.umask)});
}

INSTANTIATE_TEST_SUITE_P(Umasks, PrivateFiles,
                         testing::Values(PrivacyCase{022, 0}, PrivacyCase{0, 0}, PrivacyCase{022, 0755},
                                         PrivacyCase{0, 0755}, PrivacyCase{0, 0777}),
                         PrintedName());

namespace {

// Runs work with the effective id of an ordinary user when the test runs as
// root, who may write in any folder.
template <typename Work>
void asUser(uid_t user, Work work)
{
    if (user != ::geteuid()) {
        ASSERT_EQ(::seteuid(user), 0);
    }
    work();
    if (::getuid() == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}

} // namespace

// The copy of the old bytes of a page written in place goes to the recovery
// folder when the page's own folder takes no new file.
TEST(PrivateCopy, OfAPageWrittenInPlaceIsTheUsersAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(state));
    const QString page = folder + QStringLiteral("/page.htm");
    writeBytes(page, "old bytes");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(page).constData(), user, gid_t(-1)), 0);
    ASSERT_EQ(::chown(QFile::encodeName(state).constData(), user, gid_t(-1)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const mode_t oldUmask = ::umask(0);
    QStringList copies;
    QList<Mode> modes;
    asUser(user, [&] {
        ASSERT_TRUE(RecoveryFiles::makeFolder());
        const QString recovery = RecoveryFiles::folder();
        FileSave::Journal journal;
        journal.folder = QFile::encodeName(recovery);
        const auto saved = FileSave::save(
            page,
            [&](ByteSink &sink) {
                // The copy is there, synced, while the new bytes are written.
                copies = QDir(recovery).entryList({QStringLiteral(".page.htm.kopia.*")}, QDir::Files | QDir::Hidden);
                for (const QString &copy : copies)
                    modes << mode(recovery + u'/' + copy);
                return sink.write(QByteArray("new bytes"));
            },
            &journal);
        EXPECT_TRUE(saved.ok());
    });
    ::umask(oldUmask);
    qputenv("XDG_STATE_HOME", oldState);
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    EXPECT_EQ(modes.value(0), Mode{0600});
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "new bytes");
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

namespace {

// A child process that waits on a pipe until told to end, then is left
// unreaped: a zombie.
class Child
{
public:
    Child()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[1]);
            char c;
            [[maybe_unused]] const ssize_t got = ::read(fds[0], &c, 1);
            ::_exit(0);
        }
        ::close(fds[0]);
        m_release = fds[1];
    }
    ~Child()
    {
        release();
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    pid_t pid() const { return m_pid; }
    void release()
    {
        if (m_release >= 0)
            ::close(m_release);
        m_release = -1;
    }
    QByteArray stat() const
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(m_pid));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The one-letter state and the start time from /proc/PID/stat.
    QByteArray state() const { return fields().value(0); }
    QByteArray started() const { return fields().value(19); }

private:
    QList<QByteArray> fields() const
    {
        const QByteArray line = stat();
        return line.sliced(line.lastIndexOf(')') + 2).split(' ');
    }

    pid_t m_pid = -1;
    int m_release = -1;
};

} // namespace

TEST(Locks, OfAZombieProcessCountAsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Child child;
    ASSERT_GT(child.pid(), 0);
    RecoveryFiles::Process owner = RecoveryFiles::Process::current();
    owner.pid = child.pid();
    owner.started = child.started();
    ASSERT_FALSE(owner.started.isEmpty());
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    ASSERT_TRUE(RecoveryFiles::makeFolder());
    RecoveryFiles::Entry lock;
    lock.owner = owner;
    lock.originalPath = page;
    ASSERT_TRUE(RecoveryFiles::write(RecoveryFiles::lockFile(page), lock).ok());
    const QString text = RecoveryFiles::folder() + QStringLiteral("/zombie.rec");
    RecoveryFiles::Entry unsaved = lock;
    unsaved.bytes = "unsaved";
    ASSERT_TRUE(RecoveryFiles::write(text, unsaved).ok());
    // The id of the process that holds the page, 0 when none does.
    auto holder = [&page] { return RecoveryFiles::lockedElsewhere(page).value_or(RecoveryFiles::Process{}).pid; };
    auto offered = [&text] {
        for (const RecoveryFiles::Entry &entry : RecoveryFiles::leftovers())
            if (entry.file == text)
                return true;
        return false;
    };
    // Alive: it holds the page, and its text is not offered.
    EXPECT_TRUE(owner.running());
    EXPECT_EQ(holder(), child.pid());
    EXPECT_FALSE(offered());
    // Ended but not reaped: gone.
    child.release();
    ASSERT_TRUE(QTest::qWaitFor([&child] { return child.state() == "Z"; }, 5000)) << child.stat().constData();
    EXPECT_FALSE(owner.running());
    EXPECT_EQ(holder(), 0);
    EXPECT_TRUE(offered());
    QFile::remove(text);
    RecoveryFiles::unlock(page);
    EXPECT_FALSE(QFile::exists(RecoveryFiles::lockFile(page)));
}
