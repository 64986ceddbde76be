// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/StoreBench.h"

#include "store/StoreLoader.h"
#include "store/TextStore.h"
#include "text/CodePage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <optional>

namespace StoreBench {
using BenchSupport::Row;

namespace {

constexpr qsizetype MiB = 1024 * 1024;
constexpr qsizetype ChunkBytes = 256 * 1024;
const QString Against = QStringLiteral("QTextDocument");

// 64 MiB of markup in ISO-8859-2 with CR LF breaks, as a page's file.
QByteArray markup(qsizetype size)
{
    const QByteArray line = "    <LI><A href=\"strona.html\">odno\xb6nik</A> <B>pogrubienie</B> z\xb1\xbf\xf3\xb3\xe6\r\n";
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() <= size)
        bytes += line;
    return bytes;
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

template <typename Work>
double msOf(Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The median time of one call of work, in microseconds, over rounds calls.
template <typename Work>
double usEach(int rounds, Work work)
{
    std::vector<double> times;
    times.reserve(size_t(rounds));
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        work(r);
        times.push_back(double(clock.nsecsElapsed()) / 1e3);
    }
    return BenchSupport::median(times);
}

struct Load {
    double ms = 0;
    double peakKiB = 0;
    double heldKiB = 0;
};

std::optional<Load> runChild(const BenchSupport::Options &options, const QString &what)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(options.program, {QStringLiteral("--child"), what});
    if (!process.waitForStarted() || !process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    return Load{fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble()};
}

void loads(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    std::vector<double> ms[2], peak[2], held[2];
    const int rounds = options.roundsOr(3, 1);
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const QString what = side == 0 ? QStringLiteral("store-load-ours") : QStringLiteral("store-load-qt");
            const std::optional<Load> load = runChild(options, what);
            if (!load) {
                std::printf("  child case %s failed\n", qPrintable(what));
                return;
            }
            ms[side].push_back(load->ms);
            peak[side].push_back(load->peakKiB / 1024);
            held[side].push_back(load->heldKiB / 1024);
        }
    }
    using BenchSupport::median;
    const QString section = QStringLiteral("store");
    table.add({section, QStringLiteral("load 64 MiB in 256 KiB chunks"), median(ms[0]), median(ms[1]),
               QStringLiteral("ms"), Against, 0});
    table.add({section, QStringLiteral("load 64 MiB, peak memory added"), median(peak[0]), median(peak[1]),
               QStringLiteral("MiB"), Against, 0});
    table.add({section, QStringLiteral("load 64 MiB, memory held after"), median(held[0]), median(held[1]),
               QStringLiteral("MiB"), Against, 0});
}

void keys(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    const QString section = QStringLiteral("store");
    const int rounds = options.roundsOr(2000, 200);
    const CodePage page(CodePage::Set::Iso8859_2);
    TextStore store;
    QTextDocument document;
    {
        const QByteArray bytes = markup(64 * MiB);
        StoreLoader loader(store, page);
        for (qsizetype at = 0; at < bytes.size(); at += ChunkBytes)
            loader.appendBytes(QByteArrayView(bytes).sliced(at, std::min(ChunkBytes, bytes.size() - at)));
        loader.finish();
        document.setPlainText(page.decode(bytes));
    }
    const double storeEnd = usEach(rounds, [&](int) { store.insert(store.length(), u"x"); });
    QTextCursor cursor(&document);
    const double documentEnd = usEach(rounds, [&](int) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("x"));
    });
    table.add({section, QStringLiteral("a key at the end of 64 MiB"), storeEnd, documentEnd, QStringLiteral("us"),
               Against, 0});

    QRandomGenerator random(7);
    const int lookups = options.roundsOr(200000, 20000);
    const qsizetype lines = store.lineCount();
    qsizetype sum = 0;
    const double storeLine = usEach(lookups, [&](int) { sum += store.lineText(random.bounded(int(lines))).size(); });
    const double documentLine = usEach(lookups, [&](int) {
        sum += document.findBlockByNumber(random.bounded(int(lines))).text().size();
    });
    table.add({section, QStringLiteral("a line's text by number, 64 MiB"), storeLine, documentLine,
               QStringLiteral("us"), Against, 0});
    const qsizetype positions = store.length();
    const double storeAt = usEach(lookups, [&](int) { sum += store.lineOf(random.bounded(int(positions))); });
    const double documentAt = usEach(lookups, [&](int) {
        sum += document.findBlock(int(random.bounded(int(positions)))).blockNumber();
    });
    table.add({section, QStringLiteral("the line at a position, 64 MiB"), storeAt, documentAt, QStringLiteral("us"),
               Against, 0});

    const QString line(1000000, u'x');
    store.setText(line);
    document.setPlainText(line);
    const double storeMiddle = usEach(rounds, [&](int r) { store.insert(500000 + r, u"y"); });
    const double documentMiddle = usEach(rounds, [&](int r) {
        cursor.setPosition(500000 + r);
        cursor.insertText(QStringLiteral("y"));
    });
    table.add({section, QStringLiteral("a key mid a line of 1,000,000"), storeMiddle, documentMiddle,
               QStringLiteral("us"), Against, 0});
    // The lookups' answers are kept, so that none is left out.
    [[maybe_unused]] const volatile qsizetype kept = sum;
}

} // namespace

void run(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    loads(table, options);
    keys(table, options);
}

int child(const QStringList &arguments)
{
    const bool ours = arguments.value(0) == QLatin1String("store-load-ours");
    if (!ours && arguments.value(0) != QLatin1String("store-load-qt"))
        return 2;
    const CodePage page(CodePage::Set::Iso8859_2);
    const QByteArray bytes = markup(64 * MiB);
    const qint64 peakBefore = statusKiB("VmHWM:");
    const qint64 residentBefore = statusKiB("VmRSS:");
    TextStore store;
    QTextDocument document;
    const double ms = msOf([&] {
        if (ours) {
            StoreLoader loader(store, page);
            for (qsizetype at = 0; at < bytes.size(); at += ChunkBytes)
                loader.appendBytes(QByteArrayView(bytes).sliced(at, std::min(ChunkBytes, bytes.size() - at)));
            loader.finish();
        } else {
            document.setPlainText(page.decode(bytes));
        }
    });
    const qint64 peak = statusKiB("VmHWM:") - peakBefore;
    const qint64 held = statusKiB("VmRSS:") - residentBefore;
    std::printf("%.3f %lld %lld\n", ms, static_cast<long long>(peak), static_cast<long long>(held));
    std::fprintf(stderr, "  %s: %lld lines, store's own count %lld KiB\n", ours ? "store" : "QTextDocument",
                 static_cast<long long>(ours ? store.lineCount() : document.blockCount()),
                 static_cast<long long>(ours ? store.heldBytes() / 1024 : 0));
    return 0;
}

} // namespace StoreBench
