// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a save's system calls, seen where they meet the C library:
// this test program puts its own fsync, rename, unlink and write in front of
// the library's, which note the call while a test listens (and may make a
// sync fail), then hand it on.
#include "files/FilePath.h"
#include "files/FileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include <gtest/gtest.h>

namespace {

struct Listener {
    bool on = false;
    QByteArray failSync; // a file whose sync fails with EIO
    QList<QByteArray> calls; // "fsync PATH", "rename FROM TO", ...
};

Listener &listener()
{
    static Listener l;
    return l;
}

QByteArray pathOf(int fd)
{
    char path[PATH_MAX] = {};
    const ssize_t size = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), path,
                                    sizeof path - 1);
    return size > 0 ? QByteArray(path, size) : QByteArray();
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int noteSync(const char *call, int fd)
{
    Listener &l = listener();
    if (!l.on)
        return 0;
    const QByteArray path = pathOf(fd);
    l.on = false; // the list's own allocations call nothing, but be sure
    l.calls << QByteArray(call) + ' ' + path;
    l.on = true;
    if (!l.failSync.isEmpty() && path.startsWith(l.failSync)) {
        errno = EIO;
        return -1;
    }
    return 0;
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    return noteSync("fsync", fd) != 0 ? -1 : real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return noteSync("fsync", fd) != 0 ? -1 : real(fd);
}

extern "C" int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    Listener &l = listener();
    if (l.on) {
        l.on = false;
        l.calls << "rename " + QByteArray(from) + ' ' + QByteArray(to);
        l.on = true;
    }
    return real(from, to);
}

extern "C" int unlink(const char *path)
{
    static const auto real = next<int (*)(const char *)>("unlink");
    Listener &l = listener();
    if (l.on) {
        l.on = false;
        l.calls << "unlink " + QByteArray(path);
        l.on = true;
    }
    return real(path);
}

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    Listener &l = listener();
    if (l.on) {
        l.on = false;
        // One note for a run of writes to one file.
        const QByteArray call = "write " + pathOf(fd);
        if (l.calls.isEmpty() || l.calls.last() != call)
            l.calls << call;
        l.on = true;
    }
    return real(fd, data, size);
}

namespace {

class SaveCalls : public testing::Test
{
protected:
    void TearDown() override
    {
        listener() = {};
    }
    QByteArray name(const char *file) const { return QFile::encodeName(dir.filePath(QString::fromLatin1(file))); }
    static void put(const QByteArray &path, const QByteArray &bytes)
    {
        QFile f(QFile::decodeName(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray get(const QByteArray &path)
    {
        QFile f(QFile::decodeName(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    FileResult<FileSave::Saved> listenTo(const QByteArray &path, const QByteArray &bytes,
                                         const FileSave::Journal *journal = nullptr)
    {
        listener().on = true;
        auto saved = FileSave::save(FilePath::fromBytes(path), [&bytes](ByteSink &sink) { return sink.write(bytes); },
                                    journal);
        listener().on = false;
        return saved;
    }
    // Where the first call that starts so stands in the list; -1 when none.
    static qsizetype at(const QByteArray &start)
    {
        const QList<QByteArray> &calls = listener().calls;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls.at(i).startsWith(start))
                return i;
        }
        return -1;
    }
    static std::string calls() { return listener().calls.join('\n').toStdString(); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SaveCalls, AReplaceSyncsTheNewFileBeforeItsRenameAndTheFolderAfter)
{
    put(name("a.htm"), "old");
    ASSERT_TRUE(listenTo(name("a.htm"), "new bytes").ok());
    EXPECT_EQ(get(name("a.htm")), "new bytes");
    const qsizetype renamed = at("rename " + name(".a.htm."));
    ASSERT_GE(renamed, 0) << calls();
    const QByteArray temporary = listener().calls.at(renamed).split(' ').at(1);
    EXPECT_TRUE(listener().calls.at(renamed).endsWith(' ' + name("a.htm"))) << calls();
    const qsizetype written = at("write " + temporary);
    const qsizetype synced = at("fsync " + temporary);
    const qsizetype folderSynced = listener().calls.indexOf("fsync " + QFile::encodeName(dir.path()));
    EXPECT_GE(written, 0) << calls();
    EXPECT_GT(synced, written) << calls();
    EXPECT_GT(renamed, synced) << calls();
    EXPECT_GT(folderSynced, renamed) << calls();
}

TEST_F(SaveCalls, ANewFileFailingItsSyncLeavesTheOldOneAndNoTemporary)
{
    put(name("a.htm"), "old");
    listener().failSync = name(".a.htm.");
    const auto saved = listenTo(name("a.htm"), "new bytes");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().code, EIO);
    EXPECT_EQ(at("rename "), -1) << calls();
    EXPECT_EQ(get(name("a.htm")), "old");
    EXPECT_EQ(files(), QStringList({QStringLiteral("a.htm")}));
}

TEST_F(SaveCalls, InPlaceTheCopyAndTheNoteComeFirstAndGoLast)
{
    put(name("a.htm"), "old bytes");
    ASSERT_EQ(::link(name("a.htm").constData(), name("b.htm").constData()), 0);
    const QByteArray notes = name("notes");
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(notes)));
    QByteArray copy;
    FileSave::Sum old, written;
    FileSave::Journal journal;
    journal.folder = notes;
    journal.begin = [&](const QByteArray &target, const QByteArray &copyName, const FileSave::Sum &sum) {
        EXPECT_EQ(target, name("a.htm"));
        copy = copyName;
        old = sum;
        // The copy is whole and synced by now.
        EXPECT_EQ(get(copyName), "old bytes");
        listener().calls << "begin";
        return FileResult<bool>(true);
    };
    journal.written = [&](const FileSave::Sum &sum) {
        written = sum;
        listener().calls << "written";
    };
    journal.end = [] { listener().calls << "end"; };
    const auto saved = listenTo(name("a.htm"), "new text");
    ASSERT_TRUE(saved.ok()) << saved.error().message().toStdString();
    EXPECT_EQ(saved.value().method, SaveMethod::InPlace);
    // Without a journal the copy goes beside the file.
    EXPECT_TRUE(at("fsync " + name(".a.htm.kopia.")) >= 0) << calls();
    listener().calls.clear();
    put(name("a.htm"), "old bytes");
    ASSERT_TRUE(listenTo(name("a.htm"), "new text", &journal).ok());
    EXPECT_EQ(get(name("b.htm")), "new text");
    ASSERT_TRUE(copy.startsWith(notes + "/.a.htm.kopia.")) << copy.toStdString();
    EXPECT_EQ(old, (FileSave::Sum{9, ContentHash::of("old bytes")}));
    EXPECT_EQ(written, (FileSave::Sum{8, ContentHash::of("new text")}));
    const qsizetype copySynced = at("fsync " + copy);
    const qsizetype begun = at("begin");
    const qsizetype firstWrite = at("write " + name("a.htm"));
    const qsizetype told = at("written");
    const qsizetype synced = at("fsync " + name("a.htm"));
    const qsizetype ended = at("end");
    const qsizetype copyGone = at("unlink " + copy);
    EXPECT_GE(copySynced, 0) << calls();
    EXPECT_GT(begun, copySynced) << calls();
    EXPECT_GT(firstWrite, begun) << calls();
    EXPECT_GT(told, firstWrite) << calls();
    EXPECT_GT(synced, told) << calls();
    EXPECT_GT(ended, synced) << calls();
    EXPECT_GT(copyGone, ended) << calls();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(copy)));
}

TEST_F(SaveCalls, InPlaceAJournalThatCannotNoteStopsTheSaveBeforeTheFileChanges)
{
    put(name("a.htm"), "old bytes");
    ASSERT_EQ(::link(name("a.htm").constData(), name("b.htm").constData()), 0);
    FileSave::Journal journal;
    journal.begin = [this](const QByteArray &, const QByteArray &, const FileSave::Sum &) {
        return FileResult<bool>(FileError::system(FileError::Action::Write, dir.path() + "/note", ENOSPC));
    };
    const auto saved = listenTo(name("a.htm"), "new text", &journal);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().code, ENOSPC);
    EXPECT_EQ(saved.error().path, FilePath::fromBytes(name("a.htm")));
    EXPECT_EQ(at("write " + name("a.htm")), -1) << calls();
    EXPECT_EQ(get(name("a.htm")), "old bytes");
    EXPECT_EQ(files(), QStringList({QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
}
