// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ReloadBench.h"

#include "bench/BenchSupport.h"
#include "bench/BenchText.h"

#include "app/MainForm.h"
#include "editor/HTMLCodeEdit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using BenchSupport::pump;

namespace {

// The resident memory of this process in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Median milliseconds of work over rounds, the window's events handled;
// reset (not timed) puts the old text back after each.
double medianMs(int rounds, const std::function<void()> &work, const std::function<void()> &reset)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        pump();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        reset();
        pump();
    }
    return BenchSupport::median(times);
}

void measure(const char *label, int lines, int rounds)
{
    TForm1 form;
    form.resize(900, 600);
    form.show();
    THTMLCodeEdit &edit = *form.htmlCode();
    const QString old = BenchText::markupLines(lines);
    const QString appended = old + QStringLiteral("\n<P>dopisane</P>\n");
    // Every line changed: nothing in common but the first and last tags.
    QString rewritten = old;
    rewritten.replace(QStringLiteral("<"), QStringLiteral("< "));
    const CodePage page;
    const auto reset = [&] { edit.loadText(old, page); };
    reset();
    pump();

    const double load = medianMs(rounds, [&] { edit.loadText(appended, page); }, reset);
    const double append = medianMs(rounds, [&] { edit.replaceText(appended, page); }, reset);
    const double rewrite = medianMs(rounds, [&] { edit.replaceText(rewritten, page); }, reset);
    double undo = 0;
    {
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            edit.replaceText(rewritten, page);
            pump();
            QElapsedTimer clock;
            clock.start();
            edit.undo();
            pump();
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            reset();
            pump();
        }
        undo = BenchSupport::median(times);
    }
    reset();
    pump();
    const double before = residentMiB();
    edit.replaceText(rewritten, page);
    pump();
    const double rewriteMemory = residentMiB() - before;
    reset();
    pump();
    const double beforeLoad = residentMiB();
    edit.loadText(rewritten, page);
    pump();
    const double loadMemory = residentMiB() - beforeLoad;

    std::printf("%s\n", label);
    std::printf("    %-34s %9.1f ms\n", "load that clears the undo history", load);
    std::printf("    %-34s %9.1f ms\n", "reload after an append", append);
    std::printf("    %-34s %9.1f ms   %+7.1f MiB resident (the load: %+7.1f MiB)\n", "reload of a page rewritten whole",
                rewrite, rewriteMemory, loadMemory);
    std::printf("    %-34s %9.1f ms\n", "Ctrl+Z of that reload", undo);
    std::fflush(stdout);
}

} // namespace

void ReloadBench::run(int rounds)
{
    std::printf("reading a changed page again: median ms\n");
    measure("1,000 lines", 1000, rounds * 4);
    measure("100,000 lines", 100000, rounds);
    measure("400,000 lines", 400000, rounds);
}
