// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileSave.h"

#include "files/FilePath.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

namespace {

using Action = FileError::Action;

// Writes through a buffer of its own straight to the descriptor: every
// error is seen at the write that meets it, none is left to a close.
class DescriptorSink : public ByteSink
{
public:
    explicit DescriptorSink(int fd) : m_fd(fd) { m_buffer.reserve(Buffer); }

    bool write(const char *data, qsizetype size) override
    {
        if (m_error)
            return false;
        m_hash.add(data, size);
        m_written += size;
        if (m_buffer.size() + size < Buffer) {
            m_buffer.append(data, size);
            return true;
        }
        return flush() && put(data, size);
    }
    bool flush()
    {
        const bool done = put(m_buffer.constData(), m_buffer.size());
        m_buffer.resize(0);
        return done;
    }
    int error() const { return m_error; }
    quint64 hash() const { return m_hash.result(); }
    qint64 written() const { return m_written; }

private:
    static constexpr qsizetype Buffer = 1 << 16;

    bool put(const char *data, qsizetype size)
    {
        while (size > 0 && !m_error) {
            const ssize_t done = ::write(m_fd, data, size_t(size));
            if (done < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            if (done == 0) {
                m_error = ENOSPC;
                break;
            }
            data += done;
            size -= done;
        }
        return !m_error;
    }

    int m_fd;
    int m_error = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
    ContentHash m_hash;
};

QByteArray baseOf(const QByteArray &path)
{
    return path.sliced(path.lastIndexOf('/') + 1);
}

// A name that mkostemp could have made from "XXXXXX". Its letters are
// drawn from upper and lower case and digits alike; six of one kind
// ("backup", "BACKUP", "202601") are taken for a name the user gave.
bool madeUnique(QByteArrayView letters)
{
    if (letters.size() != 6)
        return false;
    bool lower = false, upper = false, digit = false;
    for (const char c : letters) {
        if (c >= 'a' && c <= 'z')
            lower = true;
        else if (c >= 'A' && c <= 'Z')
            upper = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    return int(lower) + int(upper) + int(digit) >= 2;
}

// A new file named name, a dot and six letters of mkostemp's; -1 and errno
// on failure. The letters are drawn again when they are of one kind, so
// that the clean-up of a killed save's files knows every one it made.
int makeUnique(QByteArray &name)
{
    const QByteArray stem = name + '.';
    for (int attempt = 0;; ++attempt) {
        name = stem + "XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0 || attempt == 20 || madeUnique(QByteArrayView(name).last(6)))
            return fd;
        ::close(fd);
        ::unlink(name.constData());
    }
}

mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:"))
                return mode_t(line.sliced(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

void copyAttributes(const QByteArray &from, int to)
{
    const ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    for (qsizetype at = 0; got > 0 && at < got;) {
        const char *name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        const ssize_t valueSize = ::getxattr(from.constData(), name, nullptr, 0);
        if (valueSize < 0)
            continue;
        QByteArray value(valueSize, '\0');
        const ssize_t read = ::getxattr(from.constData(), name, value.data(), size_t(value.size()));
        if (read >= 0)
            ::fsetxattr(to, name, value.constData(), size_t(read), 0); // where the user may
    }
}

bool syncAndClose(int fd, int &error)
{
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return !error;
}

// The file is in place whatever this answers: a folder that cannot be
// synced (some file systems refuse) leaves it to the system.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

FileError folderError(const QString &path, const QByteArray &folder)
{
    FileError e = FileError::of(Action::Write, FileError::Cause::FolderNotWritable, path);
    e.folder = FilePath::fromBytes(folder);
    return e;
}

// fixedMode, when given, stands for the old file's mode and the umask's.
FileResult<FileSave::Saved> replace(const QString &shown, const QByteArray &target, const SaveFacts &facts,
                                    const FileSave::Producer &produce, std::optional<mode_t> fixedMode = {})
{
    const QByteArray folder = FilePath::folderOf(target);
    QByteArray temporary = folder + "/." + baseOf(target);
    const int fd = makeUnique(temporary);
    if (fd < 0) {
        const int code = errno;
        if (code == EACCES || code == EPERM)
            return folderError(shown, folder);
        return FileError::system(Action::Write, shown, code);
    }
    DescriptorSink sink(fd);
    int error = 0;
    if (!produce(sink) || !sink.flush())
        error = sink.error() ? sink.error() : EIO;
    struct stat old;
    if (!error && fixedMode) {
        if (::fchmod(fd, *fixedMode) != 0)
            error = errno;
    } else if (!error && facts.exists && ::stat(target.constData(), &old) == 0) {
        // The owner and group stay where the user may give them; where not,
        // the new file is the user's own.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
        copyAttributes(target, fd);
    } else if (!error && ::fchmod(fd, 0666 & ~currentUmask()) != 0) {
        error = errno;
    }
    DiskState state = DiskState::ofOpenFile(fd);
    // Synced before the rename: many file systems may put the rename on the
    // disk before the data, and a power cut between them leaves an empty page.
    if (error)
        ::close(fd);
    else
        syncAndClose(fd, error);
    if (error || ::rename(temporary.constData(), target.constData()) != 0) {
        if (!error)
            error = errno;
        ::unlink(temporary.constData());
        return FileError::system(Action::Write, shown, error);
    }
    // The rename itself is on the disk only once the folder is synced.
    syncFolder(folder);
    state.hash = sink.hash();
    return FileSave::Saved{state, SaveMethod::Replace};
}

// The copy of an in-place save's old bytes: its name and what it holds.
struct Copy {
    QByteArray name; // empty when none could be made
    FileSave::Sum sum;
};

// Copies every byte of fd into a new synced file in the journal's folder,
// where the note can find it, or else beside target; errno-style error.
Copy keepCopy(int fd, const QByteArray &target, const QByteArray &journalFolder, int &error)
{
    const QByteArray name = "/." + baseOf(target) + ".kopia";
    QList<QByteArray> places;
    if (!journalFolder.isEmpty())
        places << journalFolder + name;
    places << FilePath::folderOf(target) + name;
    for (QByteArray copyName : places) {
        error = 0;
        const int copy = makeUnique(copyName);
        if (copy < 0) {
            error = errno;
            continue;
        }
        DescriptorSink sink(copy);
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        off_t at = 0;
        for (;;) {
            const ssize_t got = ::pread(fd, buffer.data(), size_t(buffer.size()), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0 || !sink.write(buffer.constData(), got))
                break;
            at += got;
        }
        int closeError = sink.flush() ? 0 : sink.error();
        if (!error && !closeError && syncAndClose(copy, closeError)) {
            // Its name in its folder is on the disk before the file changes.
            syncFolder(FilePath::folderOf(copyName));
            return {copyName, {sink.written(), sink.hash()}};
        }
        if (closeError)
            error = closeError;
        ::unlink(copyName.constData());
    }
    return {};
}

// Puts the copy's bytes over fd's from its start, cuts what is left over
// and syncs; 0 or the errno value.
int restore(int fd, const QByteArray &copyName)
{
    const int from = ::open(copyName.constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return errno;
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        const int code = errno;
        ::close(from);
        return code;
    }
    DescriptorSink sink(fd);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0 || !sink.write(buffer.constData(), got))
            break;
    }
    ::close(from);
    if (!error && !sink.flush())
        error = sink.error();
    if (!error && (::ftruncate(fd, sink.written()) != 0 || ::fsync(fd) != 0))
        error = errno;
    return error;
}

FileError journalError(const QString &shown, const FileError &noted)
{
    if (noted.cause == FileError::Cause::System && (noted.code == EACCES || noted.code == EPERM))
        return folderError(shown, FilePath::toBytes(FilePath::folderOf(noted.path)));
    FileError e = noted;
    e.path = shown;
    return e;
}

FileResult<FileSave::Saved> inPlace(const QString &shown, const QByteArray &target, const FileSave::Journal *journal,
                                    const FileSave::Producer &produce)
{
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return FileError::system(Action::Write, shown, errno);
    int error = 0;
    const Copy copy = keepCopy(fd, target, journal ? journal->folder : QByteArray(), error);
    if (copy.name.isEmpty()) {
        ::close(fd);
        return FileError::system(Action::Write, shown, error ? error : EIO);
    }
    if (journal && journal->begin) {
        // Without its note a save cut short could not be undone: none begins.
        const FileResult<bool> noted = journal->begin(target, copy.name, copy.sum);
        if (!noted.ok()) {
            ::unlink(copy.name.constData());
            ::close(fd);
            return journalError(shown, noted.error());
        }
    }
    const auto ended = [journal] {
        if (journal && journal->end)
            journal->end();
    };
    DescriptorSink sink(fd);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        error = errno;
    else if (!produce(sink) || !sink.flush())
        error = sink.error() ? sink.error() : EIO;
    else if (::ftruncate(fd, sink.written()) != 0)
        error = errno;
    if (!error && journal && journal->written)
        journal->written({sink.written(), sink.hash()});
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (error) {
        // The old bytes go back; should that fail too, the copy and its
        // note stay for the next start.
        if (restore(fd, copy.name) == 0) {
            ended();
            ::unlink(copy.name.constData());
        }
        ::close(fd);
        return FileError::system(Action::Write, shown, error);
    }
    DiskState state = DiskState::ofOpenFile(fd);
    ended();
    ::unlink(copy.name.constData());
    if (::close(fd) != 0 && errno != EINTR)
        return FileError::system(Action::Write, shown, errno);
    state.hash = sink.hash();
    return FileSave::Saved{state, SaveMethod::InPlace};
}

// The regular files of this user in folder whose names match.
QList<QByteArray> filesIn(const QByteArray &folder, const std::function<bool(QByteArrayView)> &matches)
{
    QList<QByteArray> found;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!matches(name))
            continue;
        const QByteArray path = folder + '/' + name.toByteArray();
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            found << path;
    }
    ::closedir(dir);
    return found;
}

} // namespace

QByteArray FileSave::followLinks(const QByteArray &path)
{
    QByteArray at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (size < 0)
            return at;
        target.truncate(size);
        at = target.startsWith('/') ? target : FilePath::folderOf(at) + '/' + target;
    }
    return at;
}

FileResult<FileSave::Saved> FileSave::save(const QString &path, const Producer &produce, const Journal *journal)
{
    const QByteArray target = followLinks(FilePath::toBytes(path));
    struct stat st;
    if (::stat(target.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileError::of(Action::Write, FileError::Cause::IsFolder, path);
    const SaveFacts facts = SaveFacts::of(target);
    if (chooseSaveMethod(facts) == SaveMethod::InPlace)
        return inPlace(path, target, journal, produce);
    return replace(path, target, facts, produce);
}

FileResult<FileSave::Saved> FileSave::saveWithMode(const QString &path, const Producer &produce, mode_t mode)
{
    const QByteArray target = FilePath::toBytes(path);
    return replace(path, target, SaveFacts::of(target), produce, mode);
}

FileResult<bool> FileSave::writeBack(const QString &path, const QByteArray &copy)
{
    const QByteArray target = followLinks(FilePath::toBytes(path));
    // A page removed since is made again.
    const int fd = ::open(target.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileError::system(Action::Write, path, errno);
    int error = restore(fd, copy);
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error)
        return FileError::system(Action::Write, path, error);
    return true;
}

FileSave::Sum FileSave::sumOf(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    ContentHash hash;
    Sum sum{0, 0};
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            sum.size = -1;
        if (got <= 0)
            break;
        hash.add(buffer.constData(), got);
        sum.size += got;
    }
    ::close(fd);
    sum.hash = hash.result();
    return sum.size < 0 ? Sum{} : sum;
}

QList<QByteArray> FileSave::leftFiles(const QByteArray &target, const QByteArray &folder)
{
    const QByteArray stem = '.' + baseOf(target) + '.';
    const auto copyName = [&stem](QByteArrayView name) {
        return name.startsWith(stem) && name.sliced(stem.size()).startsWith("kopia.")
               && madeUnique(name.sliced(stem.size() + 6));
    };
    QList<QByteArray> found = filesIn(FilePath::folderOf(target), [&](QByteArrayView name) {
        return copyName(name) || (name.startsWith(stem) && madeUnique(name.sliced(stem.size())));
    });
    if (!folder.isEmpty() && folder != FilePath::folderOf(target))
        found << filesIn(folder, copyName);
    return found;
}
