// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkReason.h"

#include "files/FilePath.h"

namespace {

// The most characters of an address or a name a message shows: a row of
// the panel lays its whole text out on every paint.
constexpr qsizetype MostShown = 300;

QString shown(const QString &text)
{
    QString s = FilePath::shown(text);
    if (s.size() <= MostShown)
        return s;
    s.truncate(s.at(MostShown - 1).isHighSurrogate() ? MostShown - 1 : MostShown);
    return s + QStringLiteral("…");
}

} // namespace

QString LinkReason::text(const LinkFinding &f)
{
    const QString address = shown(f.address);
    switch (f.problem) {
    case LinkFinding::Problem::Missing:
        return QStringLiteral("Brak pliku: %1").arg(address);
    case LinkFinding::Problem::OtherCase:
        return QStringLiteral("Plik istnieje tylko jako „%1” (inna wielkość liter): %2").arg(shown(f.detail), address);
    case LinkFinding::Problem::MissingAnchor:
        if (f.target.isEmpty())
            return QStringLiteral("Brak kotwicy #%1 na tej stronie").arg(shown(f.detail));
        return QStringLiteral("Brak kotwicy #%1 w %2").arg(shown(f.detail), shown(f.target));
    case LinkFinding::Problem::AbsolutePath:
        return QStringLiteral("Ścieżka bezwzględna (na serwerze nie zadziała): %1").arg(address);
    case LinkFinding::Problem::Remote:
        return QStringLiteral("Nie sprawdzono (adres zdalny): %1").arg(address);
    case LinkFinding::Problem::RemoteBase:
        return QStringLiteral("Nie sprawdzono (BASE wskazuje adres poza witryną): %1").arg(address);
    case LinkFinding::Problem::NoFile:
        return QStringLiteral("Nie sprawdzono (strona nie jest zapisana w pliku): %1").arg(address);
    case LinkFinding::Problem::Unreadable:
        return QStringLiteral("Nie można odczytać strony: %1").arg(f.detail);
    }
    return {};
}

QString LinkReason::noFolder(const QString &folder)
{
    return QStringLiteral("Nie ma folderu %1: nie sprawdzono odnośników witryny.").arg(FilePath::shown(folder));
}

QString LinkReason::count(int links, int broken)
{
    return QStringLiteral("Odnośniki: %1, błędne: %2").arg(links).arg(broken);
}

QString LinkReason::count(const std::vector<LinkReport> &reports)
{
    int links = 0;
    int broken = 0;
    for (const LinkReport &report : reports) {
        links += report.links;
        for (const LinkFinding &f : report.findings)
            broken += f.isError() && f.problem != LinkFinding::Problem::Unreadable ? 1 : 0;
    }
    return count(links, broken);
}
