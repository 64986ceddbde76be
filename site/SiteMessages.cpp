// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteMessages.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SiteMessages", text);
}

} // namespace

namespace SiteMessages {

QString emptyText()
{
    return tr("Podaj tekst do znalezienia.");
}

QString lineBreakInText()
{
    return tr("Szukany tekst nie może zawierać końca wiersza: dopasowanie mieści się w jednym wierszu.");
}

QString faultyExpression(const QString &why)
{
    return tr("Błędne wyrażenie regularne: %1.").arg(why);
}

QString folderNotRead(const QString &folder, const QString &cause)
{
    return tr("Nie można odczytać folderu %1; jego strony pominięto.\n%2.").arg(folder, cause);
}

QString notWrittenCancelled(const QString &path)
{
    return tr("Plik %1 nie został zapisany: zamianę przerwano.").arg(path);
}

QString changedSincePreview(const QString &path)
{
    return tr("Plik %1 zmienił się na dysku od podglądu; pominięto go.").arg(path);
}

QString nothingToReplace(const QString &path)
{
    return tr("W pliku %1 nie ma już nic do zamiany; pominięto go.").arg(path);
}

QString copyNotKept(const QString &path, const QString &why)
{
    return tr("Nie zachowano kopii pliku %1 do cofnięcia zamiany, więc go nie zmieniono.\n%2").arg(path, why);
}

QString changedSinceReplace(const QString &path)
{
    return tr("Plik %1 zmienił się od zamiany; nie przywrócono go.").arg(path);
}

QString alreadyAsBefore(const QString &path)
{
    return tr("Plik %1 ma już treść sprzed zamiany.").arg(path);
}

QString copyMissing(const QString &path)
{
    return tr("Brak kopii pliku %1 sprzed zamiany; nie przywrócono go.").arg(path);
}

QString noRecord(const QString &undoFolder)
{
    return tr("W folderze %1 nie ma zapisu zamiany do cofnięcia.").arg(undoFolder);
}

} // namespace SiteMessages
