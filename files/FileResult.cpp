// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileResult.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileError", text);
}

QString systemCause(int code)
{
    switch (code) {
    case ENOSPC:
        return tr("Brak miejsca na dysku");
    case EDQUOT:
        return tr("Przekroczono przydział miejsca na dysku");
    case EACCES:
    case EPERM:
        return tr("Brak uprawnień");
    case EROFS:
        return tr("System plików jest tylko do odczytu");
    case ENOENT:
        return tr("Brak pliku lub folderu o tej nazwie");
    case ENOTDIR:
        return tr("Część ścieżki nie jest folderem");
    case EISDIR:
        return tr("To jest folder");
    case EIO:
        return tr("Błąd wejścia-wyjścia urządzenia");
    case ENAMETOOLONG:
        return tr("Zbyt długa nazwa pliku");
    case EFBIG:
        return tr("Plik jest zbyt duży dla systemu plików");
    case ELOOP:
        return tr("Zbyt wiele dowiązań symbolicznych w ścieżce");
    case EBUSY:
    case ETXTBSY:
        return tr("Plik jest zajęty");
    case EMFILE:
    case ENFILE:
        return tr("Otwarto zbyt wiele plików");
    default:
        return tr("Błąd systemu (%1: %2)").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

// What the user can do about a failed save.
QString writeHint(const FileError &e)
{
    if (e.cause == FileError::Cause::System && (e.code == ENOSPC || e.code == EDQUOT))
        return tr("Plik na dysku pozostał bez zmian. Zwolnij miejsce na dysku albo zapisz dokument "
                  "w innym miejscu (Plik → Zapisz jako...).");
    return tr("Plik na dysku pozostał bez zmian. Zapisz dokument w innym miejscu (Plik → Zapisz jako...).");
}

} // namespace

FileError FileError::system(Action action, const QString &path, int code)
{
    FileError e;
    e.action = action;
    e.path = path;
    e.code = code;
    return e;
}

FileError FileError::of(Action action, Cause cause, const QString &path)
{
    FileError e;
    e.action = action;
    e.cause = cause;
    e.path = path;
    return e;
}

QString FileError::causeText() const
{
    switch (cause) {
    case Cause::System:
        return systemCause(code);
    case Cause::IsFolder:
        return tr("to jest folder");
    case Cause::NotRegularFile:
        return tr("to nie jest zwykły plik");
    case Cause::TooLarge:
        return tr("plik jest zbyt duży dla edytora (%1 MB, najwięcej %2 MB)").arg(size / (1024 * 1024)).arg(limit / (1024 * 1024));
    case Cause::FolderNotWritable:
        return tr("Brak uprawnień do zapisu w folderze %1").arg(folder);
    case Cause::Interrupted:
        return tr("Plik skończył się wcześniej, niż podawał jego rozmiar");
    case Cause::Malformed:
        return tr("zawartość pliku jest uszkodzona");
    }
    return {};
}

QString FileError::message() const
{
    if (action == Action::Read) {
        // The shapes these had before they shared one place.
        if (cause == Cause::IsFolder)
            return tr("Nie można otworzyć pliku %1: to jest folder.").arg(path);
        if (cause == Cause::NotRegularFile)
            return tr("Nie można otworzyć %1: to nie jest zwykły plik.").arg(path);
        if (cause == Cause::TooLarge)
            return tr("Plik %1 jest zbyt duży dla edytora (%2 MB, najwięcej %3 MB).")
                .arg(path)
                .arg(size / (1024 * 1024))
                .arg(limit / (1024 * 1024));
        return tr("Nie można otworzyć pliku %1.\n%2.").arg(path, causeText());
    }
    QString cause = causeText();
    cause[0] = cause[0].toUpper();
    return tr("Nie zapisano pliku %1.\n%2.\n\n%3").arg(path, cause, writeHint(*this));
}
