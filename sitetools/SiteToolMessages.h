// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct SiteSummary;

// Every text the searches and replaces across a folder show: counts with
// their Polish plurals, the lines of the panel, the preview and the report.
namespace SiteToolMessages {

// "1 trafienie", "3 trafienia", "5 trafień".
QString hits(qint64 count);
// "1 plik", "3 pliki", "5 plików".
QString files(qint64 count);
// "w 1 pliku", "w 3 plikach".
QString inFiles(qint64 count);
// "1 zmiana", "3 zmiany", "5 zmian".
QString changes(qint64 count);

// The line above the results: what was found where, and what was left out.
QString summary(const SiteSummary &summary);
// While the search runs: "Przeszukiwanie: 12 z 40 plików".
QString searching(int done, int total);
// While the ticked pages are written: "Zapisywanie: 3 z 40 plików".
QString writing(int done, int total);
// A search stopped for a new one.
QString abandoned();
// A page's heading in the panel: its path from the folder, its set, its count.
// With ", wiersze pominięte: N (wyrażenie zbyt złożone)" when an expression gave up on lines.
QString pageHeading(const QString &relativePath, const QString &setName, int count, int skippedLines = 0);
// "wiersze pominięte: N (wyrażenie zbyt złożone)".
QString skippedLines(int count);
// The note under the last hit shown when more were found.
QString moreHits(qint64 notShown);

// The search cannot start.
QString noText();
QString noFolder(const QString &folder);
QString noPatterns();
QString nothingTicked();

// The report's lines: what happened to a page and why.
QString written(int count);
QString changedInEditor(int count);
QString skipped(const QString &reason);
// A page left as it was because the replace was stopped.
QString notWrittenCancelled();
QString failed(const QString &reason);
QString restored();
// The report's line above its list.
QString reportSummary(int written, int inEditor, int skipped, int failed);
QString undoSummary(int restored, int skipped, int failed);

} // namespace SiteToolMessages
