// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/InterruptedSaves.h"

#include "files/FilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>

namespace {

using Action = FileError::Action;

constexpr QByteArrayView Magic = "VELTRANE-SAVE 1\n";

QByteArray sumText(const FileSave::Sum &sum)
{
    return QByteArray::number(sum.size) + ' ' + QByteArray::number(sum.hash, 16);
}

std::optional<FileSave::Sum> parseSum(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(' ');
    bool sizeOk = false;
    bool hashOk = false;
    FileSave::Sum sum;
    if (parts.size() == 2) {
        sum.size = parts.at(0).toLongLong(&sizeOk);
        sum.hash = parts.at(1).toULongLong(&hashOk, 16);
    }
    if (!sizeOk || !hashOk || sum.size < -1)
        return std::nullopt;
    return sum;
}

// The value of each "key value" line of the note, once each.
std::optional<QByteArray> field(const QList<QByteArray> &lines, QByteArrayView key)
{
    std::optional<QByteArray> found;
    for (const QByteArray &line : lines) {
        if (line.size() > key.size() && line.startsWith(key) && line.at(key.size()) == ' ') {
            if (found)
                return std::nullopt;
            found = line.sliced(key.size() + 1);
        }
    }
    return found;
}

QByteArray folderBytes()
{
    return FilePath::toBytes(RecoveryFiles::folder());
}

// A name of its own for each note of this process.
QString newNoteFile()
{
    static std::atomic<int> next{0};
    return RecoveryFiles::folder()
           + QStringLiteral("/%1-%2.save").arg(RecoveryFiles::Process::current().pid).arg(next++);
}

// Written beside file under a name of its own (mode 0600 from mkostemp),
// synced, renamed over it, the folder synced: a kill or power cut leaves the
// old note or the new one, whole.
FileResult<bool> writeNote(const QString &file, const InterruptedSaves::Note &note)
{
    const QByteArray target = FilePath::toBytes(file);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FileError::system(Action::Write, file, errno);
    const QByteArray bytes = InterruptedSaves::encode(note);
    int error = 0;
    for (qsizetype at = 0; at < bytes.size() && !error;) {
        const ssize_t done = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (done < 0 && errno != EINTR)
            error = errno;
        else if (done > 0)
            at += done;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return FileError::system(Action::Write, file, error);
    }
    const int folder = ::open(FilePath::folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Every note in the folder, of running processes too.
QList<InterruptedSaves::Note> allNotes()
{
    QList<InterruptedSaves::Note> notes;
    QDir dir(RecoveryFiles::folder());
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.save")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        FileResult<InterruptedSaves::Note> note = InterruptedSaves::decode(file.read(64 * 1024));
        if (!note.ok())
            continue; // not ours to judge, nor to remove
        note.value().file = info.filePath();
        notes << note.value();
    }
    return notes;
}

} // namespace

QByteArray InterruptedSaves::encode(const Note &note)
{
    QByteArray out = Magic.toByteArray();
    out += "pid " + QByteArray::number(note.owner.pid) + '\n';
    out += "host " + note.owner.host.toHex() + '\n';
    out += "started " + note.owner.started + '\n';
    out += "path " + FilePath::toBytes(note.path).toHex() + '\n';
    out += "copy " + FilePath::toBytes(note.copy).toHex() + '\n';
    out += "old " + sumText(note.old) + '\n';
    out += "written " + sumText(note.written) + '\n';
    out += "end\n";
    return out;
}

FileResult<InterruptedSaves::Note> InterruptedSaves::decode(const QByteArray &data)
{
    const FileError malformed = FileError::of(Action::Read, FileError::Cause::Malformed, {});
    // A note cut short lacks its last line.
    if (!data.startsWith(Magic) || !data.endsWith("\nend\n"))
        return malformed;
    const QList<QByteArray> lines = data.sliced(Magic.size()).split('\n');
    const std::optional<QByteArray> pid = field(lines, "pid");
    const std::optional<QByteArray> host = field(lines, "host");
    const std::optional<QByteArray> started = field(lines, "started");
    const std::optional<QByteArray> path = field(lines, "path");
    const std::optional<QByteArray> copy = field(lines, "copy");
    const std::optional<FileSave::Sum> old = parseSum(field(lines, "old").value_or(QByteArray()));
    const std::optional<FileSave::Sum> written = parseSum(field(lines, "written").value_or(QByteArray()));
    bool pidOk = false;
    Note note;
    if (pid)
        note.owner.pid = pid->toLongLong(&pidOk);
    if (!pidOk || note.owner.pid <= 0 || !host || !started || !path || !copy || !old || old->size < 0 || !written)
        return malformed;
    note.owner.host = QByteArray::fromHex(*host);
    note.owner.started = *started;
    note.path = FilePath::fromBytes(QByteArray::fromHex(*path));
    note.copy = FilePath::fromBytes(QByteArray::fromHex(*copy));
    if (!note.path.startsWith(u'/') || !note.copy.startsWith(u'/'))
        return malformed;
    note.old = *old;
    note.written = *written;
    return note;
}

FileSave::Journal InterruptedSaves::journal()
{
    auto note = std::make_shared<Note>();
    FileSave::Journal journal;
    journal.folder = folderBytes();
    journal.begin = [note](const QByteArray &target, const QByteArray &copy, const FileSave::Sum &old) {
        note->owner = RecoveryFiles::Process::current();
        note->path = FilePath::fromBytes(target);
        note->copy = FilePath::fromBytes(copy);
        note->old = old;
        note->written = {};
        note->file = newNoteFile();
        return writeNote(note->file, *note);
    };
    journal.written = [note](const FileSave::Sum &written) {
        // Should this fail, the note still says the save is under way: the
        // next start asks where it need not.
        note->written = written;
        writeNote(note->file, *note);
    };
    journal.end = [note] { QFile::remove(note->file); };
    return journal;
}

QList<InterruptedSaves::Note> InterruptedSaves::leftovers()
{
    QList<Note> left;
    for (const Note &note : allNotes()) {
        if (!(note.owner == RecoveryFiles::Process::current()) && !note.owner.running())
            left << note;
    }
    return left;
}

InterruptedSaves::State InterruptedSaves::stateOf(const Note &note)
{
    const FileSave::Sum now = FileSave::sumOf(FilePath::toBytes(note.path));
    if (now == note.old)
        return State::Old;
    if (note.written.size >= 0 && now == note.written)
        return State::New;
    return State::Torn;
}

FileResult<bool> InterruptedSaves::restore(const Note &note)
{
    Note taken = note;
    taken.owner = RecoveryFiles::Process::current();
    taken.written = {};
    const FileResult<bool> claimed = writeNote(note.file, taken);
    if (!claimed.ok())
        return claimed;
    const FileResult<bool> back = FileSave::writeBack(note.path, FilePath::toBytes(note.copy));
    if (!back.ok())
        return back;
    forget(note);
    return true;
}

void InterruptedSaves::forget(const Note &note)
{
    if (QFile::remove(note.file) || !QFile::exists(note.file))
        ::unlink(FilePath::toBytes(note.copy).constData());
}

void InterruptedSaves::removeLeftFiles(const QString &path)
{
    // Its save may be under way right now.
    if (RecoveryFiles::lockedElsewhere(path))
        return;
    QSet<QByteArray> named;
    for (const Note &note : allNotes())
        named.insert(FilePath::toBytes(note.copy));
    const QByteArray target = FileSave::followLinks(FilePath::toBytes(path));
    for (const QByteArray &file : FileSave::leftFiles(target, folderBytes())) {
        if (!named.contains(file))
            ::unlink(file.constData());
    }
}
