// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileRead.h"

#include "files/FilePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cerrno>

namespace {

using Action = FileError::Action;

constexpr qint64 LargeFile = 1 << 20;

FileError tooLarge(const QString &path, qint64 size, qint64 most)
{
    FileError e = FileError::of(Action::Read, FileError::Cause::TooLarge, path);
    e.size = size;
    e.limit = most;
    return e;
}

// The stat of the regular file at path, or why it is none.
std::optional<FileError> notRegular(const QString &path, const QByteArray &name, struct stat &st)
{
    if (::stat(name.constData(), &st) != 0)
        return FileError::system(Action::Read, path, errno);
    if (S_ISDIR(st.st_mode))
        return FileError::of(Action::Read, FileError::Cause::IsFolder, path);
    if (!S_ISREG(st.st_mode))
        return FileError::of(Action::Read, FileError::Cause::NotRegularFile, path);
    return std::nullopt;
}

// Opens the regular file at path for reading, or says why not. The open
// never waits (a FIFO put in the file's place after the stat opens at once
// and is refused by its own fstat), and reads on it then block as usual.
FileResult<int> openRegular(const QString &path, const QByteArray &name, struct stat &st)
{
    if (const auto refused = notRegular(path, name, st))
        return *refused;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return FileError::system(Action::Read, path, errno);
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return FileError::of(Action::Read, FileError::Cause::NotRegularFile, path);
    }
    st = opened;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

FileResult<QByteArray> FileRead::regularFile(const QString &path, qint64 most, DiskState *opened)
{
    const QByteArray name = FilePath::toBytes(path);
    struct stat st;
    FileResult<int> file = openRegular(path, name, st);
    if (!file.ok())
        return file.error();
    const int fd = file.value();
    if (st.st_size > most) {
        ::close(fd);
        return tooLarge(path, st.st_size, most);
    }
    if (opened)
        *opened = DiskState::ofOpenFile(fd);
    int error = 0;
    const QByteArray bytes = upTo(fd, most, error);
    ::close(fd);
    if (error)
        return FileError::system(Action::Read, path, error);
    if (bytes.size() > most)
        return tooLarge(path, bytes.size(), most);
    return bytes;
}

FileResult<QByteArray> FileRead::start(const QString &path, qint64 most)
{
    const QByteArray name = FilePath::toBytes(path);
    struct stat st;
    FileResult<int> file = openRegular(path, name, st);
    if (!file.ok())
        return file.error();
    const int fd = file.value();
    int error = 0;
    QByteArray bytes = upTo(fd, most, error);
    ::close(fd);
    if (error)
        return FileError::system(Action::Read, path, error);
    bytes.truncate(most);
    return bytes;
}

QByteArray FileRead::upTo(int fd, qint64 most, int &error)
{
    error = 0;
    struct stat st;
    const qint64 at = ::lseek(fd, 0, SEEK_CUR);
    const qint64 left = ::fstat(fd, &st) == 0 && at >= 0 ? std::max<qint64>(st.st_size - at, 0) : 0;
    QByteArray bytes(left >= LargeFile ? most + 1 : std::min(left, most) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > most)
                break;
            bytes.resize(std::min<qint64>(have * 2 + 4096, most + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        have += got;
    }
    bytes.truncate(have);
    return bytes;
}
