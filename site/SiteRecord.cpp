// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteRecord.h"

#include "files/FilePath.h"
#include "files/FileRead.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

using Action = FileError::Action;

constexpr qint64 RecordLimit = 64LL * 1024 * 1024;
constexpr int Fields = 7;

QString inFolder(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool makeFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

// Writes all of bytes to fd and syncs them; the errno of a failure, else 0.
int writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? errno : EIO;
        done += put;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

QByteArray line(const SiteRecord::Entry &entry)
{
    QByteArrayList fields{FilePath::toBytes(entry.path).toHex(),
                          FilePath::toBytes(entry.copy).toHex(),
                          QByteArray::number(entry.before.size),
                          QByteArray::number(entry.before.hash),
                          QByteArray::number(entry.after.size),
                          QByteArray::number(entry.after.hash),
                          QByteArray::number(entry.count)};
    return fields.join('\t') + '\n';
}

// A line break when the record ends inside a line (the program stopped or
// the disk filled while it was written): the new line must stand alone.
QByteArray afterCut(int fd)
{
    struct stat st;
    char last = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1)
        last = '\n';
    return last == '\n' ? QByteArray() : QByteArray("\n");
}

bool parse(const QByteArray &text, SiteRecord::Entry &entry)
{
    const QByteArrayList fields = text.split('\t');
    if (fields.size() != Fields)
        return false;
    bool ok[5] = {};
    entry.path = FilePath::fromBytes(QByteArray::fromHex(fields[0]));
    entry.copy = FilePath::fromBytes(QByteArray::fromHex(fields[1]));
    entry.before = {fields[2].toLongLong(&ok[0]), fields[3].toULongLong(&ok[1])};
    entry.after = {fields[4].toLongLong(&ok[2]), fields[5].toULongLong(&ok[3])};
    entry.count = fields[6].toInt(&ok[4]);
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) && !entry.path.isEmpty()
           && !entry.copy.isEmpty() && !entry.copy.contains(u'/');
}

} // namespace

QString SiteRecord::recordPath(const QString &folder)
{
    return inFolder(folder, QStringLiteral("zamiana.txt"));
}

FileResult<QString> SiteRecord::keepCopy(const QString &folder, const QByteArray &bytes)
{
    if (!makeFolder(folder))
        return FileError::system(Action::Write, folder, errno ? errno : EACCES);
    QByteArray name = FilePath::toBytes(inFolder(folder, QStringLiteral("kopia.XXXXXX")));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return FileError::system(Action::Write, FilePath::fromBytes(name), errno);
    const int error = writeAll(fd, bytes);
    ::close(fd);
    if (error) {
        ::unlink(name.constData());
        return FileError::system(Action::Write, FilePath::fromBytes(name), error);
    }
    return FilePath::fromBytes(name.mid(name.lastIndexOf('/') + 1));
}

FileResult<bool> SiteRecord::note(const QString &folder, const Entry &entry)
{
    const QString path = recordPath(folder);
    if (!makeFolder(folder))
        return FileError::system(Action::Write, folder, errno ? errno : EACCES);
    const int fd = ::open(FilePath::toBytes(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return FileError::system(Action::Write, path, errno);
    const int error = writeAll(fd, afterCut(fd) + line(entry));
    ::close(fd);
    if (error)
        return FileError::system(Action::Write, path, error);
    return true;
}

FileResult<QList<SiteRecord::Entry>> SiteRecord::entries(const QString &folder)
{
    const FileResult<QByteArray> bytes = FileRead::regularFile(recordPath(folder), RecordLimit);
    if (!bytes.ok())
        return bytes.error();
    QList<Entry> found;
    const QByteArray &all = bytes.value();
    for (qsizetype from = 0; from < all.size();) {
        const qsizetype end = all.indexOf('\n', from);
        if (end < 0)
            break; // cut short by a crash while it was noted
        Entry entry;
        if (parse(all.mid(from, end - from), entry))
            found.append(entry);
        from = end + 1;
    }
    return found;
}
