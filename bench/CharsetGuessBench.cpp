// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Benches.h"

#include "session/DocumentFile.h"
#include "text/CharsetGuess.h"
#include "editor/HTMLCodeEdit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace BenchSupport;

// A page of Polish text in Windows-1250, many of its bytes above 0x7F:
// the guess visits each of them.
QByteArray polishPage(qint64 size)
{
    // A hex escape takes in every hex digit after it, so a letter from a to f cannot follow one as
    // it is: the d after \xF3 is written \x64.
    const QByteArray line = "<p>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \x84\x9Cwi\xEAto\x94 \x96 "
                            "\x8C\x6Dmia\xB3o \xBF\xF3\xB3te \xBC\x72\xF3\x64\xB3o.</p>\r\n";
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() <= size)
        bytes += line;
    // Less than one line is left over here, so the count is never negative; the ASCII filler
    // brings the page to exactly size bytes.
    bytes += QByteArray(size - bytes.size(), 'x');
    return bytes;
}

double guessMs(const QByteArray &bytes, int rounds)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        const CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Checked after the time is taken, so the check costs the figure nothing. A guess without
        // a named page gives -1 in place of a median.
        if (choice.page.name().isEmpty())
            return -1;
    }
    return median(times);
}

// Reading the file and loading the editor, as opening does, the guess
// within.
double openMs(const QString &path, int rounds)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        // A fresh editor for each round, made before the clock starts, so that no round pays for
        // replacing the text of the one before. It is never shown and no events are run, so
        // painting is not in the time.
        THTMLCodeEdit edit;
        QElapsedTimer clock;
        clock.start();
        const auto read = DocumentFile::read(path);
        if (!read.ok())
            return -1;
        edit.loadText(read.value().text, read.value().codePage, read.value().declared);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

} // namespace

void Benches::charsetGuess(Table &table, const Options &options)
{
    const int rounds = options.roundsOr(3, 1);
    QTemporaryDir dir;
    const struct {
        const char *label;
        QByteArray bytes;
    } pages[] = {
        {"markup, 64 MiB", markupFile(1000, 64LL * 1024 * 1024)},
        {"Polish text in Windows-1250, 64 MiB", polishPage(64LL * 1024 * 1024)},
    };
    for (const auto &page : pages) {
        // Both pages use the same name; opening with WriteOnly empties the file, so the second
        // replaces the first.
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page.bytes) != page.bytes.size())
            return;
        // Writes out what QFile still buffers; openMs reads the file by its path and could
        // otherwise miss the end of the page.
        file.close();
        const double guess = guessMs(page.bytes, rounds);
        const double open = openMs(path, rounds);
        // The last number is the goal for guess divided by open: when opening takes 2,000 ms, the
        // guess may take 100 ms of it.
        table.add({QStringLiteral("character set"), QStringLiteral("guess over ") + QString::fromLatin1(page.label),
                   guess, open, QStringLiteral("ms"), QStringLiteral("its open"), 0.05});
    }
}
