// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ViewBench.h"

#include "bench/BenchSupport.h"

#include "view/ListText.h"
#include "view/TextView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using BenchSupport::pump;

namespace {

QFont viewFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

// The pair under measure: our view and a bare QPlainTextEdit, both shown
// at the editor's size over the same lines.
struct Pair {
    explicit Pair(const QString &joined)
        : lines(joined.split(u'\n'))
    {
        view.setFont(viewFont());
        view.resize(900, 600);
        view.setText(&lines);
        view.show();
        bare.setFont(viewFont());
        bare.setLineWrapMode(QPlainTextEdit::NoWrap);
        bare.resize(900, 600);
        bare.setPlainText(joined);
        bare.show();
        pump();
    }

    ListText lines;
    TextView view;
    QPlainTextEdit bare;
};

double medianMs(int rounds, const std::function<void(int)> &work)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        work(r);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        pump();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void row(const char *what, double ours, double bare, const char *unit = "ms")
{
    std::printf("    %-34s view %10.3f %s   bare %10.3f %s   ratio %7.3f\n", what, ours, unit, bare, unit,
                ours / bare);
}

// Resident memory of this process now, in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void insertBare(QPlainTextEdit &bare, int line, int column)
{
    QTextCursor cursor(bare.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    cursor.insertText(QStringLiteral("x"));
    bare.setTextCursor(cursor);
}

void screens(int rounds)
{
    Pair pair(BenchSupport::markupLines(400000));
    const auto place = [](int r) { return (r * 7919 + 1000) % 390000; };
    const double ours = medianMs(rounds, [&](int r) {
        pair.view.verticalScrollBar()->setValue(place(r));
        pair.view.viewport()->repaint();
    });
    const double bare = medianMs(rounds, [&](int r) {
        pair.bare.verticalScrollBar()->setValue(place(r));
        pair.bare.viewport()->repaint();
    });
    row("paint a new screen, 400,000 lines", ours, bare);
}

void key(const char *what, const QString &line, int rounds)
{
    Pair pair(QStringLiteral("<p>\n") + line + QStringLiteral("\n</p>"));
    const int column = int(line.size() / 2);
    pair.view.setCaret({1, column});
    pair.view.ensureCaretVisible();
    QTextCursor start(pair.bare.document()->findBlockByNumber(1));
    start.setPosition(start.position() + column);
    pair.bare.setTextCursor(start);
    pair.bare.ensureCursorVisible();
    pump();
    const qint64 shapedBefore = pair.view.shapedPieces();
    const double ours = medianMs(rounds, [&](int r) {
        pair.lines.insertInLine(1, column + r, QStringLiteral("x"));
        pair.view.setCaret({1, column + r + 1});
        pair.view.viewport()->repaint();
    });
    const double shaped = double(pair.view.shapedPieces() - shapedBefore) / rounds;
    const double bare = medianMs(rounds, [&](int) {
        insertBare(pair.bare, 1, pair.bare.textCursor().positionInBlock());
        pair.bare.viewport()->repaint();
    });
    row(what, ours, bare);
    std::printf("    %-34s %.1f pieces shaped per key\n", "", shaped);
}

void longLine()
{
    const QString line = BenchSupport::oneLongLine(16 * 1024 * 1024);
    const qint64 before = residentKiB();
    QElapsedTimer clock;
    double oursMs = 0;
    double oursShowMs = 0;
    qint64 oursKiB = 0;
    {
        clock.start();
        ListText lines({line});
        TextView view;
        view.setFont(viewFont());
        view.resize(900, 600);
        view.setText(&lines);
        view.show();
        view.viewport()->repaint();
        oursShowMs = double(clock.nsecsElapsed()) / 1e6;
        pump();
        clock.start();
        view.setCaret({0, line.size()});
        view.ensureCaretVisible();
        view.viewport()->repaint();
        oursMs = double(clock.nsecsElapsed()) / 1e6;
        oursKiB = residentKiB() - before;
    }
    pump();
    const qint64 between = residentKiB();
    clock.start();
    QPlainTextEdit bare;
    bare.setFont(viewFont());
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(900, 600);
    bare.setPlainText(line);
    bare.show();
    bare.viewport()->repaint();
    const double bareShowMs = double(clock.nsecsElapsed()) / 1e6;
    pump();
    clock.start();
    bare.moveCursor(QTextCursor::End);
    bare.ensureCursorVisible();
    bare.viewport()->repaint();
    const double bareMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 bareKiB = residentKiB() - between;
    row("show a 16 MiB line", oursShowMs, bareShowMs);
    row("scroll to the end of a 16 MiB line", oursMs, bareMs);
    row("memory of the 16 MiB line, shown", double(oursKiB) / 1024, double(bareKiB) / 1024, "MiB");
}

} // namespace

void ViewBench::run(int rounds)
{
    std::printf("\nview: our text view against a bare QPlainTextEdit (medians of %d rounds)\n", rounds);
    // The long line first, while the heap holds nothing of the others.
    longLine();
    screens(rounds);
    key("key and repaint, 100-character line", BenchSupport::oneLongLine(100), rounds);
    key("key and repaint, 1,000,000 characters", BenchSupport::oneLongLine(1000000), std::max(3, rounds / 3));
    std::printf("    (memory: resident growth beyond the line's own string, which both share)\n");
}
