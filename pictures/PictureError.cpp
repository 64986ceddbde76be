// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureError.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PictureError", text);
}

} // namespace

QString PictureError::message() const
{
    switch (cause) {
    case Cause::NotInTag:
        return tr("Kursor nie stoi w znaczniku IMG.");
    case Cause::NoSource:
        return tr("Znacznik IMG nie podaje pliku obrazka w atrybucie SRC.");
    case Cause::Remote:
        return tr("Wymiary można odczytać tylko z obrazka na dysku, a SRC wskazuje adres w sieci: %1")
            .arg(detail);
    case Cause::Untitled:
        return tr("Dokument nie ma jeszcze pliku, więc nie wiadomo, w jakim folderze szukać obrazka %1. "
                  "Zapisz dokument albo podaj w SRC pełną ścieżkę.")
            .arg(detail);
    case Cause::Missing:
        return tr("Nie ma pliku obrazka: %1").arg(path);
    case Cause::Unreadable:
        return tr("Nie można odczytać obrazka: %1\n%2.").arg(path, detail);
    case Cause::UnknownFormat:
        return tr("Nie można odczytać wymiarów obrazka: %1\nTo nie jest obrazek PNG, JPEG, GIF, WebP ani SVG.")
            .arg(path);
    case Cause::Damaged:
        return tr("Nie można odczytać wymiarów obrazka: %1\nPlik jest uszkodzony albo niepełny.").arg(path);
    case Cause::NoSize:
        return tr("Obrazek nie podaje swoich wymiarów: %1").arg(path);
    }
    return {};
}
