// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileSave.h"

#include "engine/FilePath.h"

#include <QFile>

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
    // The descriptor stays the caller's: the sink neither closes it nor flushes when destroyed.
    // Without a flush() before the close, up to 65535 buffered bytes would be missing from the
    // file.
    explicit DescriptorSink(int fd) : m_fd(fd) { m_buffer.reserve(Buffer); }

    bool write(const char *data, qsizetype size) override
    {
        // After the first error every write is refused, so error() keeps the errno that started
        // the failure.
        if (m_error)
            return false;
        // Hash and count cover bytes accepted, not bytes on disk; they describe the file only
        // after a successful flush().
        m_hash.add(data, size);
        m_written += size;
        // A piece that would fill the buffer goes straight to the descriptor after the buffered
        // bytes, which keeps the order: 60000 held and 10000 coming make two puts and no copy.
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
            // An interrupted write leaves m_error at 0 and is tried again; another error ends the
            // loop through its condition.
            if (done < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            if (done == 0) {
                // A write of 0 bytes sets no errno, and repeating it could loop forever, so it is
                // reported as a full disk.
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

// A new file of a unique name from a template ending in XXXXXX; -1 and errno
// on failure.
int makeUnique(QByteArray &name)
{
    name += ".XXXXXX";
    // The X's are replaced inside the caller's array, which afterwards holds the real name. The
    // file is created with mode 0600, so replace() must set the final mode itself.
    return ::mkostemp(name.data(), O_CLOEXEC);
}

mode_t currentUmask()
{
    // The umask() call can read the mask only by changing it, for the whole process; the proc file
    // shows it without that. The value is octal: "0022" parses to 18.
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
    // A null buffer asks for the size needed; 0 means no attributes and -1 a failure, and either
    // way there is nothing to copy.
    const ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    for (qsizetype at = 0; got > 0 && at < got;) {
        const char *name = names.constData() + at;
        // Names lie end to end, each closed by a zero byte: "user.a" and "user.b" start at 0 and
        // 7.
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
    // EINVAL means the descriptor does not support syncing, which is not counted as a failed save.
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    // On Linux the descriptor is gone even when close reports EINTR, so it is neither retried nor
    // treated as an error. An earlier sync error is kept.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return !error;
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
    // The new file is closed, not synced: a disk flush costs a large page's
    // save half as much again. Every error the system reports is seen by the
    // writes and the close, before the rename; ext4 writes out the data of a
    // file renamed over another before the rename itself.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error || ::rename(temporary.constData(), target.constData()) != 0) {
        if (!error)
            error = errno;
        ::unlink(temporary.constData());
        return FileError::system(Action::Write, shown, error);
    }
    state.hash = sink.hash();
    return FileSave::Saved{state, SaveMethod::Replace};
}

// Copies every byte of fd into a new synced file beside target or in
// spare; returns its name, or empty with errno set.
QByteArray keepCopy(int fd, const QByteArray &target, const QByteArray &spare, int &error)
{
    QList<QByteArray> places{FilePath::folderOf(target) + "/." + baseOf(target) + ".kopia"};
    if (!spare.isEmpty())
        places << spare + "/kopia-" + baseOf(target);
    // Taken by value, since makeUnique writes the unique name into it.
    for (QByteArray name : places) {
        // A failure in the first place must not count against the second.
        error = 0;
        const int copy = makeUnique(name);
        if (copy < 0) {
            error = errno;
            continue;
        }
        DescriptorSink sink(copy);
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        // pread with its own offset leaves the descriptor's position alone and lets each place
        // start from the first byte.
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
        // The name is handed out only after the sync: the target is overwritten next, and the copy
        // must survive a stop in the middle.
        if (!error && !closeError && syncAndClose(copy, closeError))
            return name;
        if (closeError)
            error = closeError;
        ::unlink(name.constData());
    }
    return {};
}

// Puts the copy's bytes back after a failed write in place.
bool restore(int fd, const QByteArray &copyName, qint64 size)
{
    const int from = ::open(copyName.constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    // The failed write left the position somewhere inside the file.
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(from);
        return false;
    }
    DescriptorSink sink(fd);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0 || !sink.write(buffer.constData(), got))
            break;
    }
    ::close(from);
    // The cut removes what the failed write added: with 100 old bytes and 140 written, the last 40
    // go. Success is reported after the sync, since the caller then deletes the copy.
    return ok && sink.flush() && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
}

// Overwrites the existing file itself, so its inode, hard links, owner and mode remain. As the old
// bytes are lost on the way, a synced copy is made first and removed once the new content, or the
// restored old one, is in place.
FileResult<FileSave::Saved> inPlace(const QString &shown, const QByteArray &target, const QByteArray &spare,
                                    const FileSave::Producer &produce)
{
    // Opened for reading too, and without truncation, because keepCopy still has to read the old
    // bytes.
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return FileError::system(Action::Write, shown, errno);
    const qint64 oldSize = DiskState::ofOpenFile(fd).size;
    int error = 0;
    const QByteArray copyName = keepCopy(fd, target, spare, error);
    if (copyName.isEmpty()) {
        ::close(fd);
        return FileError::system(Action::Write, shown, error ? error : EIO);
    }
    DescriptorSink sink(fd);
    // The file is cut after writing, to what was written: 60 new bytes over 100 old ones would
    // otherwise leave 40 behind. The sync comes before the copy is deleted.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        error = errno;
    else if (!produce(sink) || !sink.flush())
        error = sink.error() ? sink.error() : EIO;
    else if (::ftruncate(fd, sink.written()) != 0 || ::fsync(fd) != 0)
        error = errno;
    if (error) {
        // The old bytes go back; should that fail too, the copy stays.
        if (restore(fd, copyName, oldSize))
            ::unlink(copyName.constData());
        ::close(fd);
        return FileError::system(Action::Write, shown, error);
    }
    DiskState state = DiskState::ofOpenFile(fd);
    if (::close(fd) != 0 && errno != EINTR)
        return FileError::system(Action::Write, shown, errno);
    ::unlink(copyName.constData());
    state.hash = sink.hash();
    return FileSave::Saved{state, SaveMethod::InPlace};
}

} // namespace

// Finds the file a link leads to, since a rename onto the link would replace the link itself. A
// dangling link gives the missing name it points to, so the save creates that file.
QByteArray FileSave::followLinks(const QByteArray &path)
{
    QByteArray at = path;
    // The limit ends a circle of links; the path reached by then is returned, still a link.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (size < 0)
            return at;
        // readlink writes no closing zero and returns the length, so the array is cut to it.
        target.truncate(size);
        // A relative link counts from the link's own folder: /a/b pointing to c gives /a/c.
        at = target.startsWith('/') ? target : FilePath::folderOf(at) + '/' + target;
    }
    return at;
}

FileResult<FileSave::Saved> FileSave::save(const QString &path, const Producer &produce, const QString &spareFolder)
{
    // File calls use the resolved target, while errors carry the path the user gave.
    const QByteArray target = followLinks(FilePath::toBytes(path));
    struct stat st;
    // A failed stat is no error here, as the file may not exist yet.
    if (::stat(target.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileError::of(Action::Write, FileError::Cause::IsFolder, path);
    const SaveFacts facts = SaveFacts::of(target);
    if (chooseSaveMethod(facts) == SaveMethod::InPlace)
        return inPlace(path, target, FilePath::toBytes(spareFolder), produce);
    return replace(path, target, facts, produce);
}

FileResult<FileSave::Saved> FileSave::saveWithMode(const QString &path, const Producer &produce, mode_t mode)
{
    const QByteArray target = FilePath::toBytes(path);
    return replace(path, target, SaveFacts::of(target), produce, mode);
}
