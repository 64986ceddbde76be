// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecoveryTidy.h"

#include "session/RecoveryFiles.h"
#include "files/FilePath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace {

// What the atomic writer leaves of "NAME" when killed: ".NAME.XXXXXX". The
// entries and notes name their writer's id; the locks do not.
const QRegularExpression &temporaryName()
{
    static const QRegularExpression name(
        QStringLiteral("^\\.(?:(\\d+)\\.rec|(\\d+)-\\d+\\.save|[0-9a-f]{40}\\.lock)\\.[A-Za-z0-9]{6}$"));
    return name;
}

// The writer's letters are of two kinds at least (see FileSave): six of one
// kind ("backup") are a name somebody gave.
bool temporary(const QString &name)
{
    if (!temporaryName().match(name).hasMatch())
        return false;
    const QStringView letters = QStringView(name).last(6);
    const bool lower = std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isLower(); });
    const bool upper = std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isUpper(); });
    const bool digit = std::any_of(letters.begin(), letters.end(), [](QChar c) { return c.isDigit(); });
    return int(lower) + int(upper) + int(digit) >= 2;
}

bool ownEntry(const QByteArray &path, mode_t kind, struct stat *st)
{
    return ::lstat(path.constData(), st) == 0 && (st->st_mode & S_IFMT) == kind && st->st_uid == ::geteuid();
}

bool gone(const std::optional<RecoveryFiles::Process> &owner)
{
    return owner && !(*owner == RecoveryFiles::Process::current()) && !owner->running();
}

bool idRunning(qint64 pid)
{
    const RecoveryFiles::Process writer{pid, RecoveryFiles::Process::current().host, {}, {}, {}};
    return writer.running();
}

// The files that some process of this user holds open, by device and inode.
QSet<QPair<quint64, quint64>> openFiles()
{
    QSet<QPair<quint64, quint64>> open;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processes) {
        const QByteArray fds = "/proc/" + pid.toLatin1() + "/fd";
        const QStringList names = QDir(QString::fromLatin1(fds)).entryList(QDir::Files | QDir::System);
        for (const QString &fd : names) {
            struct stat st;
            if (::stat((fds + '/' + fd.toLatin1()).constData(), &st) == 0)
                open.insert({quint64(st.st_dev), quint64(st.st_ino)});
        }
    }
    return open;
}

void removeTemporary(const QByteArray &path, const QString &name, const struct stat &st,
                     const QSet<QPair<quint64, quint64>> &open)
{
    const QRegularExpressionMatch match = temporaryName().match(name);
    const QString pid = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    if (!pid.isEmpty()) {
        if (!idRunning(pid.toLongLong()))
            ::unlink(path.constData());
        return;
    }
    // No writer named: a write takes moments, so an hour-old temporary that
    // nobody holds open was cut short.
    const bool old = std::time(nullptr) - st.st_mtime > RecoveryTidy::TemporaryAge;
    if (old && !open.contains({quint64(st.st_dev), quint64(st.st_ino)}))
        ::unlink(path.constData());
}

} // namespace

void RecoveryTidy::tidy()
{
    const QByteArray folder = FilePath::toBytes(RecoveryFiles::folder());
    struct stat st;
    if (!ownEntry(folder, S_IFDIR, &st))
        return;
    const QStringList names =
        QDir(QFile::decodeName(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::optional<QSet<QPair<quint64, quint64>>> open;
    for (const QString &name : names) {
        const QByteArray path = folder + '/' + QFile::encodeName(name);
        if (name.endsWith(QLatin1String(".lock")) && ownEntry(path, S_IFREG, &st)) {
            if (gone(RecoveryFiles::ownerOf(path)))
                ::unlink(path.constData());
        } else if (temporary(name) && ownEntry(path, S_IFREG, &st)) {
            if (!open)
                open = openFiles();
            removeTemporary(path, name, st, *open);
        } else if (name.startsWith(QLatin1String("zamiana-")) && ownEntry(path, S_IFDIR, &st)) {
            // A folder that names no owner may be one being made right now.
            const QString folderPath = QFile::decodeName(path);
            if (gone(RecoveryFiles::ownerOf(FilePath::toBytes(RecoveryFiles::ownerFile(folderPath)))))
                QDir(folderPath).removeRecursively();
        }
    }
}
