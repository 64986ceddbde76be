// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinError.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AddinLoader", text);
}

} // namespace

QString AddinError::message() const
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (cause) {
    case Cause::NotRegularFile:
        return tr("Nie można odczytać pliku %1: to nie jest zwykły plik.").arg(shown);
    case Cause::NotOpened:
        return tr("Nie można otworzyć pliku %1.\n%2").arg(shown, detail);
    case Cause::NotRead:
        break;
    case Cause::TooLarge:
        return tr("Plik %1 jest zbyt duży (najwięcej %2 MB).").arg(shown).arg(limit);
    case Cause::TooLargeInAll:
        return tr("Pliki dodatków są razem zbyt duże (najwięcej %1 MB); plik %2 nie został wczytany.")
            .arg(limit)
            .arg(shown);
    case Cause::Malformed:
        return tr("Błąd w pliku %1, wiersz %2: %3.").arg(shown).arg(line).arg(detail);
    case Cause::TooManyControls:
        return tr("Okna dodatków mają razem zbyt wiele kontrolek (najwięcej %1); plik %2 nie został wczytany.")
            .arg(limit)
            .arg(shown);
    }
    return tr("Nie można odczytać pliku %1.\n%2").arg(shown, detail);
}
