// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteToolMessages.h"

#include "site/SiteHit.h"

#include <QStringList>

namespace {

// Polish counts take one of three forms: 1, 2-4 (but 12-14), the rest.
QString counted(qint64 count, const char16_t *one, const char16_t *few, const char16_t *many)
{
    const qint64 tens = count % 100;
    const qint64 units = count % 10;
    const char16_t *word = many;
    if (count == 1)
        word = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = few;
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf16(word);
}

} // namespace

QString SiteToolMessages::hits(qint64 count)
{
    return counted(count, u"trafienie", u"trafienia", u"trafień");
}

QString SiteToolMessages::files(qint64 count)
{
    return counted(count, u"plik", u"pliki", u"plików");
}

QString SiteToolMessages::inFiles(qint64 count)
{
    return QStringLiteral("w ") + QString::number(count) + (count == 1 ? QStringLiteral(" pliku") : QStringLiteral(" plikach"));
}

QString SiteToolMessages::changes(qint64 count)
{
    return counted(count, u"zmiana", u"zmiany", u"zmian");
}

QString SiteToolMessages::summary(const SiteSummary &s)
{
    QString text = s.cancelled ? QStringLiteral("Przerwano. ") : QString();
    if (s.hits == 0)
        text += QStringLiteral("Nie znaleziono %1.").arg(inFiles(s.filesSearched));
    else
        text += QStringLiteral("Znaleziono %1 %2 (przeszukano %3).")
                    .arg(hits(s.hits), inFiles(s.filesWithHits), files(s.filesSearched));
    QStringList left;
    if (s.skippedNotText > 0)
        left << QStringLiteral("pominięto %1 bez tekstu").arg(files(s.skippedNotText));
    if (s.skippedLines > 0)
        left << skippedLines(s.skippedLines);
    if (s.failed > 0)
        left << QStringLiteral("nie odczytano %1: %2").arg(files(s.failed), s.failedPaths.join(QStringLiteral(", ")));
    if (!left.isEmpty())
        text += QLatin1Char(' ') + left.join(QStringLiteral("; ")) + QLatin1Char('.');
    return text;
}

QString SiteToolMessages::searching(int done, int total)
{
    return QStringLiteral("Przeszukiwanie: %1 z %2").arg(done).arg(files(total));
}

QString SiteToolMessages::writing(int done, int total)
{
    return QStringLiteral("Zapisywanie: %1 z %2").arg(done).arg(files(total));
}

QString SiteToolMessages::abandoned()
{
    return QStringLiteral("Przerwano: zaczęło się nowe wyszukiwanie.");
}

QString SiteToolMessages::pageHeading(const QString &relativePath, const QString &setName, int count,
                                     int skipped)
{
    QString heading = QStringLiteral("%1 (%2): %3").arg(relativePath, setName, hits(count));
    if (skipped > 0)
        heading += QStringLiteral(", ") + skippedLines(skipped);
    return heading;
}

QString SiteToolMessages::skippedLines(int count)
{
    return QStringLiteral("wiersze pominięte: %1 (wyrażenie zbyt złożone)").arg(count);
}

QString SiteToolMessages::moreHits(qint64 notShown)
{
    return QStringLiteral("... i %1 więcej (lista pokazuje pierwsze 10 000)").arg(hits(notShown));
}

QString SiteToolMessages::noText()
{
    return QStringLiteral("Wpisz tekst do znalezienia.");
}

QString SiteToolMessages::noFolder(const QString &folder)
{
    return QStringLiteral("Nie ma folderu „%1”.").arg(folder);
}

QString SiteToolMessages::noPatterns()
{
    return QStringLiteral("Podaj nazwy plików do przeszukania, na przykład *.htm *.html.");
}

QString SiteToolMessages::nothingTicked()
{
    return QStringLiteral("Nie zaznaczono żadnej strony do zmiany.");
}

QString SiteToolMessages::written(int count)
{
    return QStringLiteral("zapisana, %1").arg(changes(count));
}

QString SiteToolMessages::changedInEditor(int count)
{
    return QStringLiteral("zmieniona w edytorze (jeszcze niezapisana), %1").arg(changes(count));
}

QString SiteToolMessages::notWrittenCancelled()
{
    return QStringLiteral("niezapisana: przerwano");
}

QString SiteToolMessages::skipped(const QString &reason)
{
    return QStringLiteral("pominięta: %1").arg(reason);
}

QString SiteToolMessages::failed(const QString &reason)
{
    return QStringLiteral("błąd: %1").arg(reason);
}

QString SiteToolMessages::restored()
{
    return QStringLiteral("przywrócona");
}

QString SiteToolMessages::reportSummary(int written, int inEditor, int skipped, int failed)
{
    QString text = QStringLiteral("Zapisano %1").arg(files(written));
    if (inEditor > 0)
        text += QStringLiteral(", zmieniono w edytorze %1").arg(files(inEditor));
    text += QStringLiteral(", pominięto %1, błędów: %2.").arg(files(skipped)).arg(failed);
    return text;
}

QString SiteToolMessages::undoSummary(int restored, int skipped, int failed)
{
    return QStringLiteral("Przywrócono %1, pominięto %2, błędów: %3.").arg(files(restored), files(skipped)).arg(failed);
}
