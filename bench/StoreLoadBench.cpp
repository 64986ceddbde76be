// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/StoreLoadBench.h"

#include "session/DocumentFile.h"
#include "store/TextStore.h"
#include "storeview/PageLoad.h"
#include "storeview/StoreViewText.h"
#include "view/ListText.h"
#include "view/TextView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr qint64 MiB = 1024 * 1024;
const QString Against = QStringLiteral("QPlainTextEdit");

QFont viewFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

struct Times {
    double firstMs = 0;
    double endMs = 0;
    double peakKiB = 0;
};

void print(const Times &t)
{
    std::printf("%.3f %.3f %.0f\n", t.firstMs, t.endMs, t.peakKiB);
}

int oursChild(const QString &path)
{
    TextView view;
    view.setFont(viewFont());
    view.resize(900, 600);
    view.show();
    BenchSupport::pump();
    const qint64 before = BenchSupport::peakMemoryKiB();
    ListText top;
    std::unique_ptr<TextStore> store;
    std::unique_ptr<StoreViewText> text;
    PageLoad load;
    QEventLoop loop;
    Times times;
    QElapsedTimer clock;
    bool ok = false;
    QObject::connect(&load, &PageLoad::topReady, &view, [&](const QStringList &lines) {
        top.setLines(lines);
        view.setText(&top);
        view.viewport()->repaint();
        if (times.firstMs == 0)
            times.firstMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&load, &PageLoad::loaded, &view, [&] {
        PageLoad::Loaded loaded = load.take();
        store = std::move(loaded.store);
        text = std::make_unique<StoreViewText>(store.get());
        view.setText(text.get());
        view.viewport()->repaint();
        times.endMs = double(clock.nsecsElapsed()) / 1e6;
        ok = true;
        loop.quit();
    });
    QObject::connect(&load, &PageLoad::failed, &loop, &QEventLoop::quit);
    clock.start();
    load.start(path);
    loop.exec();
    times.peakKiB = double(BenchSupport::peakMemoryKiB() - before);
    if (!ok)
        return 1;
    print(times);
    std::fprintf(stderr, "  store: %lld lines, %lld KiB held\n", static_cast<long long>(store->lineCount()),
                 static_cast<long long>(store->heldBytes() / 1024));
    return 0;
}

int bareChild(const QString &path)
{
    QPlainTextEdit bare;
    bare.setFont(viewFont());
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(900, 600);
    bare.show();
    BenchSupport::pump();
    const qint64 before = BenchSupport::peakMemoryKiB();
    QElapsedTimer clock;
    clock.start();
    {
        // Read and decoded as opening does today, then handed to the widget.
        FileResult<DocumentFile::Read> read = DocumentFile::read(path);
        if (!read.ok())
            return 1;
        bare.setPlainText(read.value().text);
    }
    bare.viewport()->repaint();
    Times times;
    times.firstMs = times.endMs = double(clock.nsecsElapsed()) / 1e6;
    times.peakKiB = double(BenchSupport::peakMemoryKiB() - before);
    print(times);
    return 0;
}

std::optional<Times> runChild(const BenchSupport::Options &options, const QString &what, const QString &path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(options.program, {QStringLiteral("--child"), what, path});
    if (!process.waitForStarted() || !process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    return Times{fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble()};
}

void measure(BenchSupport::Table &table, const BenchSupport::Options &options, const QString &path,
             const QString &name)
{
    std::vector<double> first[2], end[2], peak[2];
    const int rounds = options.roundsOr(3, 1);
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const QString what = side == 0 ? QStringLiteral("storeload-ours") : QStringLiteral("storeload-bare");
            const std::optional<Times> t = runChild(options, what, path);
            if (!t) {
                std::printf("  child case %s failed\n", qPrintable(what));
                return;
            }
            first[side].push_back(t->firstMs);
            end[side].push_back(t->endMs);
            peak[side].push_back(t->peakKiB / 1024);
        }
    }
    using BenchSupport::median;
    const QString section = QStringLiteral("storeload");
    table.add({section, name + QStringLiteral(", first screen"), median(first[0]), median(first[1]),
               QStringLiteral("ms"), Against, 0});
    table.add({section, name + QStringLiteral(", loaded"), median(end[0]), median(end[1]), QStringLiteral("ms"),
               Against, 0});
    table.add({section, name + QStringLiteral(", peak memory added"), median(peak[0]), median(peak[1]),
               QStringLiteral("MiB"), Against, 0});
}

} // namespace

void StoreLoadBench::run(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    QTemporaryDir dir;
    const QByteArray latin2 = BenchSupport::markupFile(1000, 64 * MiB);
    const QString latin2Path = dir.filePath(QStringLiteral("strona-iso.htm"));
    const QString utf8Path = dir.filePath(QStringLiteral("strona-utf8.htm"));
    {
        QFile file(latin2Path);
        if (!file.open(QIODevice::WriteOnly) || file.write(latin2) != latin2.size())
            return;
        QFile utf8(utf8Path);
        const QByteArray bytes = CodePage(CodePage::Set::Utf8).encode(CodePage(CodePage::Set::Iso8859_2).decode(latin2));
        if (!utf8.open(QIODevice::WriteOnly) || utf8.write(bytes.left(64 * MiB)) != std::min<qint64>(bytes.size(), 64 * MiB))
            return;
    }
    measure(table, options, latin2Path, QStringLiteral("64 MiB ISO-8859-2"));
    measure(table, options, utf8Path, QStringLiteral("64 MiB UTF-8"));
}

int StoreLoadBench::child(const QStringList &arguments)
{
    const QString what = arguments.value(0);
    if (what == QLatin1String("storeload-ours"))
        return oursChild(arguments.value(1));
    if (what == QLatin1String("storeload-bare"))
        return bareChild(arguments.value(1));
    return 2;
}
