// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecoveryFiles.h"

#include "files/FilePath.h"
#include "files/FileSave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

constexpr QByteArrayView Magic = "VELTRANE-RECOVERY 1\n";
constexpr mode_t PrivateFolder = 0700;
constexpr mode_t PrivateFile = 0600;
// More than any header holds: a path of PATH_MAX bytes in hexadecimal.
constexpr qint64 HeaderLimit = 16 * 1024;

// The fields of /proc/PID/stat after the command's name in parentheses (which
// may hold blanks): the state first, the start time at index 19.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 > line.size())
        return {};
    return line.sliced(close + 2).split(' ');
}

QByteArray processStart(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

// The command name in the parentheses of /proc/PID/stat.
QByteArray processName(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    return open < 0 || close < open ? QByteArray() : line.sliced(open + 1, close - open - 1);
}

QByteArray bootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

QByteArray hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

QByteArray field(const QByteArray &header, const char *key)
{
    for (const QByteArray &line : header.split('\n')) {
        if (line.startsWith(key) && line.size() > qsizetype(qstrlen(key)) && line.at(qstrlen(key)) == ' ')
            return line.sliced(qstrlen(key) + 1);
    }
    return {};
}

QString lockName(const QString &documentPath)
{
    const QByteArray name = FilePath::toBytes(documentPath);
    return QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex())
           + QStringLiteral(".lock");
}

// Unsaved text is the user's alone: a folder of ours that is open to others
// (made so by hand or by an older run) is closed, with the files in it.
void narrowFolder(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 07777) == PrivateFolder)
        return;
    ::chmod(path.constData(), PrivateFolder);
    const QDir dir(QFile::decodeName(path));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray file = path + '/' + QFile::encodeName(name);
        if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::chmod(file.constData(), PrivateFile);
    }
}

// The entry that the start of a file of size bytes describes, its text
// left out; body is where the text starts.
std::optional<RecoveryFiles::Entry> decodeHeader(const QByteArray &data, qint64 size, qsizetype *body)
{
    if (!data.startsWith(Magic))
        return std::nullopt;
    const qsizetype end = data.indexOf("\n\n");
    if (end < 0)
        return std::nullopt;
    const QByteArray header = data.first(end);
    bool ok = false;
    const qint64 length = field(header, "length").toLongLong(&ok);
    if (!ok || length != size - end - 2)
        return std::nullopt;
    const int set = field(header, "set").toInt(&ok);
    if (!ok || set < 0 || set > int(CodePage::Set::Utf8))
        return std::nullopt;
    RecoveryFiles::Entry entry;
    entry.owner.pid = field(header, "pid").toLongLong();
    entry.owner.host = QByteArray::fromHex(field(header, "host"));
    entry.owner.started = field(header, "started");
    entry.owner.boot = field(header, "boot");
    entry.owner.program = QByteArray::fromHex(field(header, "program"));
    entry.originalPath = FilePath::fromBytes(QByteArray::fromHex(field(header, "path")));
    entry.codePage = CodePage(CodePage::Set(set), field(header, "mark") == "1");
    // Entries written before the field existed hold CR LF.
    entry.lineBreak = field(header, "breaks") == "lf" ? LineBreak::Lf : LineBreak::CrLf;
    *body = end + 2;
    return entry;
}

bool leftBehind(const RecoveryFiles::Entry &entry)
{
    return !(entry.owner == RecoveryFiles::Process::current()) && !entry.owner.running();
}

// The recovery entries, oldest first.
QFileInfoList entryFiles()
{
    const QDir dir(QFile::decodeName(FilePath::toBytes(RecoveryFiles::folder())));
    return dir.entryInfoList({QStringLiteral("*.rec")}, QDir::Files, QDir::Time | QDir::Reversed);
}

} // namespace

RecoveryFiles::Process RecoveryFiles::Process::current()
{
    static const Process self{qint64(::getpid()), hostName(), processStart(::getpid()), bootId(),
                              processName(::getpid())};
    return self;
}

bool RecoveryFiles::Process::running() const
{
    if (host != hostName())
        return true; // cannot be told from here
    if (!boot.isEmpty() && boot != bootId())
        return false; // every process of that boot is gone
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    // A zombie (killed, not yet reaped by its parent) holds its id but
    // edits nothing any more.
    const QList<QByteArray> fields = statFields(pid);
    if (!fields.isEmpty() && (fields.first() == "Z" || fields.first() == "X"))
        return false;
    if (!started.isEmpty() && !(fields.size() > 19 && fields.at(19) == started))
        return false;
    // A process that cannot be read (another user's) is left running.
    const QByteArray name = processName(pid);
    return program.isEmpty() || name.isEmpty() || name == program;
}

QString RecoveryFiles::folder()
{
    QString state = FilePath::fromBytes(qgetenv("XDG_STATE_HOME"));
    if (!state.startsWith(u'/'))
        state = FilePath::fromBytes(qgetenv("HOME")) + QStringLiteral("/.local/state");
    return state + QStringLiteral("/veltrane/recovery");
}

bool RecoveryFiles::makeFolder()
{
    // Each level in its turn, for the user alone at the last.
    const QByteArray path = FilePath::toBytes(folder());
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.first(slash).constData(), 0700);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    narrowFolder(path);
    return true;
}

QString RecoveryFiles::ownFile()
{
    return folder() + QStringLiteral("/%1.rec").arg(Process::current().pid);
}

QByteArray RecoveryFiles::encode(const Entry &entry)
{
    QByteArray out = Magic.toByteArray();
    out += "pid " + QByteArray::number(entry.owner.pid) + '\n';
    out += "host " + entry.owner.host.toHex() + '\n';
    out += "started " + entry.owner.started + '\n';
    out += "boot " + entry.owner.boot + '\n';
    out += "program " + entry.owner.program.toHex() + '\n';
    out += "path " + FilePath::toBytes(entry.originalPath).toHex() + '\n';
    out += "set " + QByteArray::number(int(entry.codePage.set())) + '\n';
    out += "mark " + QByteArray(entry.codePage.byteOrderMark() ? "1" : "0") + '\n';
    out += "breaks " + QByteArray(entry.lineBreak == LineBreak::Lf ? "lf" : "crlf") + '\n';
    out += "length " + QByteArray::number(entry.bytes.size()) + "\n\n";
    out += entry.bytes;
    return out;
}

std::optional<RecoveryFiles::Entry> RecoveryFiles::decode(const QByteArray &data)
{
    qsizetype body = 0;
    std::optional<Entry> entry = decodeHeader(data, data.size(), &body);
    if (entry)
        entry->bytes = data.sliced(body);
    return entry;
}

FileResult<bool> RecoveryFiles::write(const QString &file, const Entry &entry)
{
    makeFolder();
    const FileResult<FileSave::Saved> saved = FileSave::saveWithMode(
        file, [&entry](ByteSink &sink) { return sink.write(encode(entry)); }, PrivateFile);
    if (!saved.ok())
        return saved.error();
    return true;
}

QList<RecoveryFiles::Entry> RecoveryFiles::leftovers()
{
    QList<Entry> found;
    for (const QFileInfo &info : entryFiles()) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::optional<Entry> entry = decode(file.readAll());
        if (!entry || !leftBehind(*entry))
            continue;
        entry->file = info.filePath();
        found << *entry;
    }
    return found;
}

bool RecoveryFiles::anyLeftover()
{
    for (const QFileInfo &info : entryFiles()) {
        QFile file(info.filePath());
        qsizetype body = 0;
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<Entry> entry = decodeHeader(file.read(HeaderLimit), file.size(), &body);
        if (entry && leftBehind(*entry))
            return true;
    }
    return false;
}

void RecoveryFiles::adopt(const Entry &entry)
{
    Entry own = entry;
    own.owner = Process::current();
    if (write(ownFile(), own).ok())
        QFile::remove(entry.file);
    else
        QFile::rename(entry.file, ownFile());
}

QString RecoveryFiles::lockFile(const QString &documentPath)
{
    return folder() + u'/' + lockName(documentPath);
}

void RecoveryFiles::lock(const QString &documentPath)
{
    Entry mark;
    mark.owner = Process::current();
    mark.originalPath = documentPath;
    write(lockFile(documentPath), mark);
}

void RecoveryFiles::unlock(const QString &documentPath)
{
    const QString file = lockFile(documentPath);
    QFile lockFile(file);
    if (!lockFile.open(QIODevice::ReadOnly))
        return;
    const std::optional<Entry> mark = decode(lockFile.readAll());
    // Only our own lock, or a dead one, is taken away.
    if (!mark || mark->owner == Process::current() || !mark->owner.running())
        QFile::remove(file);
}

std::optional<RecoveryFiles::Process> RecoveryFiles::lockedElsewhere(const QString &documentPath)
{
    QFile lockFile(RecoveryFiles::lockFile(documentPath));
    if (!lockFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Entry> mark = decode(lockFile.readAll());
    if (!mark || mark->owner == Process::current() || !mark->owner.running()
        || FilePath::toBytes(mark->originalPath) != FilePath::toBytes(documentPath))
        return std::nullopt;
    return mark->owner;
}

std::optional<RecoveryFiles::Process> RecoveryFiles::ownerOf(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QByteArray data;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        data.resize(HeaderLimit);
        qsizetype got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        data.truncate(got);
    }
    ::close(fd);
    qsizetype body = 0;
    const std::optional<Entry> entry = decodeHeader(data, st.st_size, &body);
    if (!entry)
        return std::nullopt;
    return entry->owner;
}

QString RecoveryFiles::ownerFile(const QString &folder)
{
    return folder + QStringLiteral("/owner");
}

void RecoveryFiles::markOwner(const QString &folder)
{
    Entry mark;
    mark.owner = Process::current();
    write(ownerFile(folder), mark);
}
