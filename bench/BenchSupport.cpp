// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchSupport.h"

#include "bench/BenchText.h"
#include "editor/HTMLCodeEdit.h"
#include "html/HtmlColouring.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>

namespace BenchSupport {

// Provides the benchmark's building blocks: test documents made in memory, simulated key presses,
// timing and memory readings, and the table of results. A Row is printed as soon as add receives
// it and kept, so that print can repeat them all in one table with a verdict against the goal. The
// typing helpers drive the event loop themselves through pump, so the time they measure includes
// the work a key sets off.
void Table::add(const Row &row)
{
    m_rows.push_back(row);
    // Each row shows as soon as it is known, the table again at the end.
    std::printf("  %-44s ours %11.3f %-4s %-22s %11.3f  ratio %6.3f\n",
                qPrintable(row.section + QStringLiteral(": ") + row.what), row.ours,
                qPrintable(row.unit), qPrintable(row.against), row.other,
                row.other > 0 ? row.ours / row.other : 0.0);
    std::fflush(stdout);
}

void Table::print() const
{
    std::printf("\n%-14s %-40s %12s %-24s %12s %5s %7s %6s %s\n", "section", "case", "ours", "against",
                "other", "unit", "ratio", "goal", "");
    for (const Row &row : m_rows) {
        const double ratio = row.other > 0 ? row.ours / row.other : 0.0;
        // A case without a goal gets no verdict. With ours 12, other 10 and goal 1.10 the ratio is
        // 1.2, hence "MISSED".
        const char *verdict = row.goal <= 0 ? "" : ratio <= row.goal ? "ok" : "MISSED";
        char goal[16] = "";
        if (row.goal > 0)
            std::snprintf(goal, sizeof goal, "%.2f", row.goal);
        std::printf("%-14s %-40s %12.3f %-24s %12.3f %5s %7.3f %6s %s\n", qPrintable(row.section),
                    qPrintable(row.what), row.ours, qPrintable(row.against), row.other,
                    qPrintable(row.unit), ratio, goal, verdict);
    }
    std::fflush(stdout);
}

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString markupLines(int lineCount)
{
    return BenchText::markupLines(lineCount);
}

QByteArray markupFile(int lineCount, qint64 size)
{
    // ISO-8859-2 bytes of the Polish letters used above.
    QByteArray bytes = markupLines(lineCount).toUtf8();
    bytes.replace("ł", "\xB3").replace("ś", "\xB6").replace("ó", "\xF3");
    bytes.replace("\n", "\r\n");
    if (size > 0) {
        const QByteArray tail = "\r\n</BODY>\r\n</HTML>";
        // 12 is the length of the searched text, so body ends right behind the last closing table
        // tag and the page's own ending is left off.
        const QByteArray body = bytes.left(bytes.lastIndexOf("\r\n  </TABLE>") + 12);
        const QByteArray repeat = body.mid(body.indexOf("<BODY>") + 6);
        QByteArray out = body;
        out.reserve(size);
        // Stops while the tail still fits. With a body of 1000 bytes, a repeat of 900, the tail of
        // 18 and size 3000, two repeats make 2800; the tail brings 2818, and 182 spaces fill the
        // rest.
        while (out.size() + repeat.size() + tail.size() <= size)
            out += repeat;
        out += tail;
        // Pad the last line with spaces so the file is exactly size bytes.
        out.insert(out.size() - tail.size(), QByteArray(size - out.size(), ' '));
        return out;
    }
    return bytes;
}

QString oneLongLine(int length)
{
    const QString piece = QStringLiteral("<B>tekst</B> <I>kursywa</I> <A href=\"x.html\">link</A> ");
    QString line = QStringLiteral("    <LI>");
    // The loop can overshoot length by almost one piece before truncate cuts it back, possibly
    // inside a tag.
    line.reserve(length + piece.size());
    while (line.size() < length)
        line += piece;
    line.truncate(length);
    return line;
}

void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

const std::vector<Key> &roundKeys()
{
    static const std::vector<Key> keys = {
        {Qt::Key_A, QStringLiteral("a")},
        {Qt::Key_B, QStringLiteral("b")},
        {Qt::Key_C, QStringLiteral("c")},
        {Qt::Key_Return, QStringLiteral("\r")},
        {Qt::Key_unknown, QStringLiteral("ą")},
    };
    return keys;
}

qint64 typeKey(QWidget &editor, const Key &key)
{
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, key.qtKey, Qt::NoModifier, key.text);
    // sendEvent returns after the editor has handled the key; the pump that follows runs what the
    // key left queued, such as repaints.
    QCoreApplication::sendEvent(&editor, &press);
    pump();
    QKeyEvent release(QEvent::KeyRelease, key.qtKey, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(&editor, &release);
    pump();
    return clock.nsecsElapsed();
}

IdleSteps finishIdleColouring(THTMLCodeEdit &editor)
{
    IdleSteps idle;
    const auto *colouring = editor.findChild<HtmlColouring *>();
    QElapsedTimer all;
    all.start();
    // Without a colouring object the result stays all zero. The limit of 60 seconds ends the wait
    // even if the colouring never becomes idle.
    while (colouring && !colouring->isIdle() && all.elapsed() < 60000) {
        QElapsedTimer clock;
        clock.start();
        pump();
        // One pump counts as one step, together with other events that happen to be handled in it.
        const qint64 t = clock.nsecsElapsed();
        idle.totalNs += t;
        idle.longestNs = std::max(idle.longestNs, t);
        ++idle.steps;
    }
    return idle;
}

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line looks like "VmHWM:   51200 kB": dropping the 6 characters of the label and
        // trimming leaves "51200 kB", whose first word is the number.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace BenchSupport
