// SPDX-License-Identifier: GPL-3.0-or-later
// The save alone, on the open+save section's pages: the program's road from
// the document's text to the file, replaced through a new file and written
// in place (a page with two hard links), against Qt's save file writing the
// same bytes (which syncs the file before its rename).

#include "session/DocumentFile.h"
#include "session/InterruptedSaves.h"
#include "session/RecoveryFiles.h"
#include "page/PageDocument.h"
#include "bench/Benches.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

using namespace BenchSupport;

namespace {

double msOf(const std::function<bool()> &work)
{
    QElapsedTimer clock;
    clock.start();
    if (!work())
        std::printf("  a save failed\n");
    return double(clock.nsecsElapsed()) / 1e6;
}

bool saveOurs(const QString &path, const PageDocument &page)
{
    // The journal the program gives a save.
    const FileSave::Journal journal = InterruptedSaves::journal();
    return DocumentFile::write(path, page, CodePage(CodePage::Set::Iso8859_2), LineBreak::CrLf,
                               DocumentFile::CopyLimit, &journal)
        .ok();
}

bool saveBare(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

void Benches::save(Table &table, const Options &options)
{
    struct Case {
        const char *label;
        int lines;
        qint64 size;
        int rounds;
    };
    const Case cases[] = {
        {"1,000 lines", 1000, 0, options.roundsOr(21, 3)},
        {"100,000 lines", 100000, 0, options.roundsOr(7, 3)},
        {"400,000 lines", 400000, 0, options.roundsOr(5, 1)},
        {"64 MiB", 1000, 64LL * 1024 * 1024, options.roundsOr(3, 1)},
    };
    QTemporaryDir dir;
    RecoveryFiles::makeFolder();
    const QString ours = dir.filePath(QStringLiteral("ours.html"));
    const QString linked = dir.filePath(QStringLiteral("linked.html"));
    const QString bare = dir.filePath(QStringLiteral("bare.html"));
    for (const Case &c : cases) {
        const QByteArray bytes = markupFile(c.lines, c.size);
        const CodePage codePage(CodePage::Set::Iso8859_2);
        const QString text = DocumentFile::toEditorText(bytes, codePage);
        PageDocument document;
        document.beginLoad(text, codePage, std::nullopt);
        document.store().setPlainText(text);
        document.endLoad(text, {});
        QFile::remove(linked);
        if (!saveBare(ours, bytes) || ::link(QFile::encodeName(ours).constData(), QFile::encodeName(linked).constData()) != 0)
            return;
        const QString inPlace = ours;
        const QString replaced = dir.filePath(QStringLiteral("replaced.html"));
        std::vector<double> replacedMs, inPlaceMs, bareMs;
        for (int r = 0; r < c.rounds; ++r) {
            replacedMs.push_back(msOf([&] { return saveOurs(replaced, document); }));
            inPlaceMs.push_back(msOf([&] { return saveOurs(inPlace, document); }));
            bareMs.push_back(msOf([&] { return saveBare(bare, bytes); }));
        }
        const QString what = QString::fromLatin1(c.label);
        table.add({QStringLiteral("save"), what + QStringLiteral(" replaced"), median(replacedMs), median(bareMs),
                   QStringLiteral("ms"), QStringLiteral("QSaveFile, same bytes"), 0});
        table.add({QStringLiteral("save"), what + QStringLiteral(" in place, two links"), median(inPlaceMs),
                   median(bareMs), QStringLiteral("ms"), QStringLiteral("QSaveFile, same bytes"), 0});
    }
}
