// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark: this program against a bare QPlainTextEdit, side by side in
// one run, printed as one table of ratios.

#include "bench/Benches.h"
#include "bench/BigDocumentsBench.h"
#include "bench/DocumentBench.h"
#include "bench/ReloadBench.h"
#include "bench/StoreBench.h"
#include "bench/StoreLoadBench.h"
#include "bench/Utf8PageBench.h"
#include "bench/ViewBench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The offscreen platform's notes about window calls it ignores, and the
// note about the runtime folder that every child process prints, would bury
// the table.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

const char Usage[] =
    "veltrane-bench [--quick] [--rounds=N] [--only=SECTION,...]\n"
    "  --quick       fewer rounds\n"
    "  --rounds=N    that many rounds for every case\n"
    "  --only=...    just those sections: open, save, guess, start, find, commands, document, reload,\n"
    "                utf8, autosave, typing, pairs, tools, site, links; big, or big64 with the 64 MiB\n"
    "                document, store (the text store against QTextDocument), view (the text view\n"
    "                against a bare QPlainTextEdit), storeload (a 64 MiB page loaded in a worker into the\n"
    "                store and view); the big and odd documents, the store, the view and storeload\n"
    "                run only when named)\n"
    "  BENCH_VERBOSE=1 prints every key's time while typing.\n";

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietPlatform);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows' recovery files go to a folder of this run's own, never
    // the user's; the child processes are given the parent's.
    std::unique_ptr<QTemporaryDir> state;
    if (qEnvironmentVariableIsEmpty("VELTRANE_BENCH_STATE")) {
        state = std::make_unique<QTemporaryDir>();
        qputenv("VELTRANE_BENCH_STATE", QFile::encodeName(state->path()));
    }
    qputenv("XDG_STATE_HOME", qgetenv("VELTRANE_BENCH_STATE"));
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--child"))
        return Benches::child(arguments.mid(1));

    BenchSupport::Options options;
    options.program = QCoreApplication::applicationFilePath();
    QStringList only;
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--quick")) {
            options.quick = true;
        } else if (arg.startsWith(QLatin1String("--rounds="))) {
            options.rounds = arg.mid(9).toInt();
        } else if (arg.startsWith(QLatin1String("--only="))) {
            only = arg.mid(7).split(u',');
        } else {
            std::printf("%s", Usage);
            return arg == QLatin1String("--help") ? 0 : 2;
        }
    }
    const auto wanted = [&](const char *name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    if (only.contains(QLatin1String("big")) || only.contains(QLatin1String("big64"))) {
        BigDocumentsBench::run(only.contains(QLatin1String("big64")));
        if (only.size() == 1)
            return 0;
    }
    if (only.contains(QLatin1String("view"))) {
        ViewBench::run(options.roundsOr(15, 5));
        if (only.size() == 1)
            return 0;
    }

    BenchSupport::Table table;
    // Start-up first: right after the 64 MiB documents it measured slower
    // than on its own.
    if (wanted("start"))
        Benches::startUp(table, options);
    if (wanted("open"))
        Benches::openSave(table, options);
    if (wanted("save"))
        Benches::save(table, options);
    if (wanted("guess"))
        Benches::charsetGuess(table, options);
    if (wanted("find"))
        Benches::find(table, options);
    if (wanted("commands"))
        Benches::commands(table, options);
    if (wanted("document"))
        DocumentBench::run(options.roundsOr(15, 3));
    if (wanted("reload"))
        ReloadBench::run(options.roundsOr(5, 3));
    if (wanted("utf8"))
        Utf8PageBench::run(options.roundsOr(5, 3));
    if (wanted("autosave"))
        Utf8PageBench::autosave(table, options.roundsOr(9, 3));
    if (wanted("typing"))
        Benches::typing(table, options);
    if (wanted("pairs"))
        Benches::tagPairs(table, options);
    if (wanted("tools"))
        Benches::tools(table, options);
    if (wanted("site"))
        Benches::site(table, options);
    if (wanted("links"))
        Benches::links(table, options);
    // The text store for big pages runs only when named.
    if (only.contains(QLatin1String("store")))
        StoreBench::run(table, options);
    if (only.contains(QLatin1String("storeload")))
        StoreLoadBench::run(table, options);
    std::printf("\nratio = ours / against, medians of rounds run in turns in this one run\n");
    table.print();
    return 0;
}
