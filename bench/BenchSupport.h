// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

class QWidget;
class THTMLCodeEdit;

// Shared pieces of the benchmark: its options, the documents it measures,
// the table of ratios it prints and small measuring helpers.
namespace BenchSupport {

struct Options {
    bool quick = false;
    int rounds = 0; // 0: each case's own number
    QString program; // this benchmark's own path, for its child processes

    int roundsOr(int full, int few) const { return rounds > 0 ? rounds : quick ? few : full; }
};

// One measurement: ours against the other side, both in the same unit.
struct Row {
    QString section;
    QString what;
    double ours = 0;
    double other = 0;
    QString unit;
    QString against;
    double goal = 0; // the ratio not to exceed; 0 when there is none
};

class Table
{
public:
    void add(const Row &row);
    void print() const;

private:
    std::vector<Row> m_rows;
};

double median(std::vector<double> values);

// A page of typical markup of lineCount lines joined by "\n".
QString markupLines(int lineCount);
// The same markup as file bytes (ISO-8859-2, CR LF), padded to exactly size
// bytes when size is given.
QByteArray markupFile(int lineCount, qint64 size = 0);
QString oneLongLine(int length);

void pump();

// One key of a typing round: its code and the text it types.
struct Key {
    int qtKey;
    QString text;
};
// A typing round: letters, Enter (on a list item line) and a Polish letter.
const std::vector<Key> &roundKeys();
// One key as the user types it: press, events handled, release, events
// handled; nanoseconds.
qint64 typeKey(QWidget &editor, const Key &key);

// The idle steps in which an editor's colouring read the rest of its lines.
struct IdleSteps {
    int steps = 0;
    qint64 totalNs = 0;
    qint64 longestNs = 0;
};
// Runs the event loop until editor's colouring knows every line.
IdleSteps finishIdleColouring(THTMLCodeEdit &editor);
// Peak resident memory of this process in KiB (VmHWM).
qint64 peakMemoryKiB();

} // namespace BenchSupport
