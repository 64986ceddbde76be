// SPDX-License-Identifier: GPL-3.0-or-later
// Per-key cost of the document editor against a bare QPlainTextEdit holding
// the same text: letters, Enter on an indented list item line and a Polish
// letter, for documents of growing size and one very long line. A second
// plain editor writes the same text as the document editor for each key (the
// new "<LI>" line, the converted letter) by a direct insert, so that the
// difference left is the cost of the editor's own handling. The document
// editor colours its HTML: the time to open each document (load and first
// paint) is compared too, and the colouring that goes on in idle time
// afterwards is measured step by step before the keys are typed. Typing
// with the completion list on is compared with the same editor's typing
// with it off, for letters and for tags that open and close the list.

#include "bench/BenchSupport.h"
#include "bench/BenchText.h"
#include "bench/Benches.h"
#include "editor/CompletionPopup.h"
#include "editor/CurrentLineHighlight.h"
#include "editor/HTMLCodeEdit.h"
#include "html/HtmlColouring.h"
#include "editor/LineNumberGutter.h"
#include "editor/TagPairMarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>
#include <tuple>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace BenchSupport;

namespace {

// Writes for each key what the document editor writes, with no handling.
class SameTextEdit : public QPlainTextEdit
{
protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return) {
            textCursor().insertText(QStringLiteral("\n    <LI>"));
        } else if (e->text() == QStringLiteral("ą")) {
            textCursor().insertText(QStringLiteral("\u00B1"));
        } else {
            QPlainTextEdit::keyPressEvent(e);
            return;
        }
        ensureCursorVisible();
        e->accept();
    }
};

// Types one round; perKey collects each key's time by its place in the round.
qint64 typeRound(QWidget &editor, std::vector<qint64> *perKey = nullptr)
{
    qint64 total = 0;
    for (size_t i = 0; i < roundKeys().size(); ++i) {
        const qint64 t = typeKey(editor, roundKeys()[i]);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf("%s:%.1f ", editor.metaObject()->className(), double(t) / 1e6);
        if (perKey)
            (*perKey)[i] += t;
        total += t;
    }
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
        std::printf("\n");
    return total;
}

// Returns the time from the load to the first paint.
qint64 prepare(QPlainTextEdit &editor, const QString &text, bool middleOfLine)
{
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor.resize(900, 600);
    QElapsedTimer clock;
    clock.start();
    // The editor loads as the program loads a page; the bare one as it can.
    if (auto *ours = qobject_cast<THTMLCodeEdit *>(&editor))
        ours->loadText(text);
    else
        editor.setPlainText(text);
    QTextDocument *doc = editor.document();
    QTextCursor cursor(doc);
    if (middleOfLine) {
        cursor.setPosition(doc->firstBlock().length() / 2);
    } else {
        // The end of a list item line near the middle of the document.
        QTextBlock block = doc->findBlockByNumber(doc->blockCount() / 2);
        while (block.isValid() && !block.text().contains(QLatin1String("<LI>")))
            block = block.next();
        cursor = QTextCursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
    }
    editor.setTextCursor(cursor);
    editor.show();
    editor.ensureCursorVisible();
    pump();
    return clock.nsecsElapsed();
}

// Lets the colouring finish in idle time; prints its steps.
void colourInIdle(THTMLCodeEdit &editor)
{
    const IdleSteps idle = finishIdleColouring(editor);
    std::printf("    colouring in idle time: %d steps, %.1f ms in all, longest step %.2f ms\n", idle.steps,
                double(idle.totalNs) / 1e6, double(idle.longestNs) / 1e6);
}

struct Side {
    QPlainTextEdit *editor = nullptr;
    qint64 total = 0;
    std::vector<qint64> perKey = std::vector<qint64>(roundKeys().size());
    std::vector<double> rounds;
};

void printRatio(const char *against, const Side &ours, const Side &other, double keys)
{
    const double oursMs = double(ours.total) / keys / 1e6;
    const double otherMs = double(other.total) / keys / 1e6;
    std::vector<double> ratios;
    for (size_t r = 0; r < ours.rounds.size(); ++r)
        ratios.push_back(ours.rounds[r] / other.rounds[r]);
    std::printf("    %-12s %9.3f ms/key  ratio %6.3f  median %6.3f   by key:", against, otherMs,
                oursMs / otherMs, median(ratios));
    for (size_t i = 0; i < roundKeys().size(); ++i) {
        const QString name = roundKeys()[i].qtKey == Qt::Key_Return ? QStringLiteral("Enter")
                                                                    : roundKeys()[i].text;
        std::printf(" %s %.2f", name.toUtf8().constData(),
                    double(ours.perKey[i]) / double(other.perKey[i]));
    }
    std::printf("\n");
}

void measure(BenchSupport::Table &table, const char *label, const QString &text, bool middleOfLine, int rounds)
{
    THTMLCodeEdit ours;
    QPlainTextEdit bare;
    SameTextEdit same;
    for (QPlainTextEdit *other : {static_cast<QPlainTextEdit *>(&bare),
                                  static_cast<QPlainTextEdit *>(&same)})
        other->setFont(ours.font());
    std::vector<Side> sides(3);
    sides[0].editor = &ours;
    sides[1].editor = &bare;
    sides[2].editor = &same;
    std::vector<qint64> openNs;
    for (Side &side : sides)
        openNs.push_back(prepare(*side.editor, text, middleOfLine));
    std::printf("%-28s open (load and first paint): editor %.1f ms, bare %.1f ms, ratio %.3f\n", label,
                double(openNs[0]) / 1e6, double(openNs[1]) / 1e6, double(openNs[0]) / double(openNs[1]));
    colourInIdle(ours);

    // The first round settles one-time work (the charset line) in all.
    for (Side &side : sides)
        typeRound(*side.editor);

    for (int r = 0; r < rounds; ++r) {
        // Rotate who goes first so that drift hurts no side.
        for (size_t i = 0; i < sides.size(); ++i) {
            Side &side = sides[(i + size_t(r)) % sides.size()];
            const qint64 t = typeRound(*side.editor, &side.perKey);
            side.total += t;
            side.rounds.push_back(double(t));
        }
    }
    const double keys = double(rounds) * double(roundKeys().size());
    std::printf("%-28s editor %9.3f ms/key\n", label, double(sides[0].total) / keys / 1e6);
    printRatio("bare", sides[0], sides[1], keys);
    printRatio("same text", sides[0], sides[2], keys);
    std::fflush(stdout);
    // The plain editor that writes the same text is the measure of the
    // editor's own handling.
    for (size_t other : {size_t(1), size_t(2)}) {
        std::vector<double> ratios;
        for (size_t r = 0; r < sides[0].rounds.size(); ++r)
            ratios.push_back(sides[0].rounds[r] / sides[other].rounds[r]);
        const double otherMs = double(sides[other].total) / keys / 1e6;
        table.add({QStringLiteral("typing"), QString::fromLatin1(label), otherMs * median(ratios), otherMs,
                   QStringLiteral("ms"),
                   other == 1 ? QStringLiteral("bare QPlainTextEdit") : QStringLiteral("same-text QPlainTextEdit"),
                   other == 1 ? 0.0 : 1.10});
    }
}

// Lets the editors finish what a change of focus started: repaints and the
// timers they start.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Types into the editor in focus in an active window, as in the program: the
// focused editor does more for each key (the input method follows its
// caret). Every round waits alike before its keys: a key after a pause costs
// more than one after another key.
qint64 typeFocused(THTMLCodeEdit &editor, std::vector<qint64> *perKey)
{
    editor.activateWindow();
    editor.setFocus();
    settle();
    return typeRound(editor, perKey);
}

// What one editor of a pair gets and the other not: the objects made for
// it, deleted at the end of a segment.
using Aids = std::function<std::vector<std::unique_ptr<QObject>>(THTMLCodeEdit &)>;

std::vector<std::unique_ptr<QObject>> lineAids(THTMLCodeEdit &editor)
{
    std::vector<std::unique_ptr<QObject>> aids;
    aids.emplace_back(new LineNumberGutter(editor));
    aids.emplace_back(new CurrentLineHighlight(editor));
    return aids;
}

std::vector<std::unique_ptr<QObject>> tagPairAids(THTMLCodeEdit &editor)
{
    std::vector<std::unique_ptr<QObject>> aids;
    aids.emplace_back(new TagPairMarks(editor));
    return aids;
}

// Two editors holding the same text type the same rounds in turn, one with
// its aids (the line-number gutter and the caret line's band, or the marks
// of the caret's tag and its partner) and one without. The aids
// move from one editor to the other every few rounds, so that what sets one
// editor apart from the other (where its text lies in memory, which came
// first) and the machine's slow swings weigh on both sides alike. Both keep
// the room the gutter takes at the left, which costs a key nothing.
class LineAidsRun
{
public:
    LineAidsRun(const QString &text, Aids aids, bool middleOfLine) : m_aids(std::move(aids))
    {
        // The gutter takes its width before the load, as in the program.
        for (THTMLCodeEdit *editor : {&m_editors[0], &m_editors[1]}) {
            auto *loading = new LineNumberGutter(*editor);
            prepare(*editor, text, middleOfLine);
            delete loading;
            finishIdleColouring(*editor);
        }
    }

    // Rounds with the aids on editor `aided`, each paired with one without
    // them on the other.
    void segment(int aided, int rounds)
    {
        THTMLCodeEdit &with = m_editors[aided], &without = m_editors[1 - aided];
        const std::vector<std::unique_ptr<QObject>> aids = m_aids(with);
        typeFocused(with, nullptr);
        typeFocused(without, nullptr);
        for (int r = 0; r < rounds; ++r) {
            const bool aidedFirst = r % 2 == 0;
            const qint64 first = aidedFirst ? typeFocused(with, &aidedKeys) : typeFocused(without, &plainKeys);
            const qint64 second = aidedFirst ? typeFocused(without, &plainKeys) : typeFocused(with, &aidedKeys);
            const qint64 withAids = aidedFirst ? first : second;
            const qint64 plain = aidedFirst ? second : first;
            plainTotal += plain;
            ratios.push_back(double(withAids) / double(plain));
        }
    }

    std::vector<double> ratios;
    std::vector<qint64> plainKeys = std::vector<qint64>(roundKeys().size());
    std::vector<qint64> aidedKeys = std::vector<qint64>(roundKeys().size());
    qint64 plainTotal = 0;

private:
    Aids m_aids;
    THTMLCodeEdit m_editors[2];
};

void measureLineAids(BenchSupport::Table &table, const char *label, const QString &text, int rounds,
                     const char *what = "line numbers and caret line", const Aids &aids = lineAids,
                     bool middleOfLine = false)
{
    // Fresh pairs of editors, one after another: a pair keeps some state of
    // its own for all its rounds (where its text lies in memory, the heap
    // around it), which weighs on the ratio the less the more pairs there are.
    constexpr int Pairs = 3;
    constexpr int Segments = 8;
    const int perSegment = qMax(1, rounds / (Pairs * Segments));
    std::vector<double> ratios;
    std::vector<qint64> plainKeys(roundKeys().size()), aidedKeys(roundKeys().size());
    qint64 plainTotal = 0;
    for (int p = 0; p < Pairs; ++p) {
        LineAidsRun run(text, aids, middleOfLine);
        for (int s = 0; s < Segments; ++s)
            run.segment(s % 2, perSegment);
        ratios.insert(ratios.end(), run.ratios.begin(), run.ratios.end());
        for (size_t i = 0; i < roundKeys().size(); ++i) {
            plainKeys[i] += run.plainKeys[i];
            aidedKeys[i] += run.aidedKeys[i];
        }
        plainTotal += run.plainTotal;
    }
    const double ratio = median(ratios);
    const double keys = double(ratios.size()) * double(roundKeys().size());
    const double plainMs = double(plainTotal) / keys / 1e6;
    std::printf("%-28s %s: ratio %.3f   by key:", label, what, ratio);
    for (size_t i = 0; i < roundKeys().size(); ++i) {
        const QString name = roundKeys()[i].qtKey == Qt::Key_Return ? QStringLiteral("Enter") : roundKeys()[i].text;
        std::printf(" %s %.2f", name.toUtf8().constData(), double(aidedKeys[i]) / double(plainKeys[i]));
    }
    std::printf("\n");
    table.add({QStringLiteral("typing"), QString::fromLatin1(label) + QStringLiteral(", ") + QString::fromLatin1(what),
               plainMs * ratio, plainMs, QStringLiteral("ms"), QStringLiteral("same editor without them"), 1.02});
}

// A tag typed key by key: "<b", "</" and the space may open the completion
// list after a pause, the next key drops it.
const std::vector<Key> &markupKeys()
{
    static const std::vector<Key> keys = {
        {Qt::Key_Less, QStringLiteral("<")},    {Qt::Key_B, QStringLiteral("b")},
        {Qt::Key_Greater, QStringLiteral(">")}, {Qt::Key_X, QStringLiteral("x")},
        {Qt::Key_Space, QStringLiteral(" ")},   {Qt::Key_Less, QStringLiteral("<")},
        {Qt::Key_Slash, QStringLiteral("/")},   {Qt::Key_B, QStringLiteral("b")},
        {Qt::Key_Greater, QStringLiteral(">")}, {Qt::Key_Return, QStringLiteral("\r")},
    };
    return keys;
}

qint64 typeKeys(THTMLCodeEdit &editor, const std::vector<Key> &keys)
{
    editor.activateWindow();
    editor.setFocus();
    settle();
    qint64 total = 0;
    for (const Key &key : keys)
        total += typeKey(editor, key);
    return total;
}

// Two editors holding the same text type the same keys in turn, completion
// on in one and off in the other; which one has it on changes every round,
// so that what sets the two editors apart weighs on both sides alike.
// Both must cost no more than 2 % with it on: keys typed this fast never
// let the list show, it waits for a pause.
void measureCompletion(BenchSupport::Table &table, const char *label, const QString &text, int rounds,
                       const std::vector<Key> &keys, const char *what, double goal)
{
    THTMLCodeEdit editors[2];
    for (THTMLCodeEdit &editor : editors) {
        prepare(editor, text, false);
        finishIdleColouring(editor);
        typeKeys(editor, keys);
    }
    std::vector<double> ratios;
    qint64 offTotal = 0;
    for (int r = 0; r < rounds; ++r) {
        THTMLCodeEdit &on = editors[r % 2];
        THTMLCodeEdit &off = editors[1 - r % 2];
        on.completion().setOn(true);
        off.completion().setOn(false);
        const bool onFirst = (r / 2) % 2 == 0;
        const qint64 first = typeKeys(onFirst ? on : off, keys);
        const qint64 second = typeKeys(onFirst ? off : on, keys);
        const qint64 withList = onFirst ? first : second;
        const qint64 without = onFirst ? second : first;
        offTotal += without;
        ratios.push_back(double(withList) / double(without));
    }
    const double ratio = median(ratios);
    const double offMs = double(offTotal) / double(rounds) / double(keys.size()) / 1e6;
    std::printf("%-28s completion on, %s: ratio %.3f (off %.3f ms/key)\n", label, what, ratio, offMs);
    table.add({QStringLiteral("typing"), QString::fromLatin1(label) + QStringLiteral(", completion on, ") + QString::fromLatin1(what),
               offMs * ratio, offMs, QStringLiteral("ms"), QStringLiteral("same editor with completion off"), goal});
}

} // namespace

void Benches::typing(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    std::printf("keys per round: a b c Enter(<LI> line) ą\n");
    std::printf("ratio = editor time / other editor's time for the same keys (goal <= 1.10)\n");
    measure(table, "1,000 lines", BenchText::markupLines(1000), false, options.roundsOr(200, 10));
    measure(table, "100,000 lines", BenchText::markupLines(100000), false, options.roundsOr(60, 5));
    measure(table, "400,000 lines", BenchText::markupLines(400000), false, options.roundsOr(40, 3));
    measure(table, "1 line of 1,000,000 chars", oneLongLine(1000000), true, options.roundsOr(3, 1));
    measureLineAids(table, "10,000 lines", BenchText::markupLines(10000), options.roundsOr(480, 24));
    measureLineAids(table, "400,000 lines", BenchText::markupLines(400000), options.roundsOr(192, 24));
    for (const auto &[keys, what, goal] : {std::tuple(&roundKeys(), "letters", 1.02), std::tuple(&markupKeys(), "tags", 1.02)}) {
        measureCompletion(table, "1,000 lines", BenchText::markupLines(1000), options.roundsOr(400, 20), *keys, what, goal);
        measureCompletion(table, "400,000 lines", BenchText::markupLines(400000), options.roundsOr(100, 10), *keys, what,
                          goal);
    }
}

void Benches::tagPairs(BenchSupport::Table &table, const BenchSupport::Options &options)
{
    std::printf("typing with the marks of the caret's tag and its partner against without (goal <= 1.02)\n");
    measureLineAids(table, "1,000 lines", BenchText::markupLines(1000), options.roundsOr(480, 24), "matching tag",
                    tagPairAids);
    measureLineAids(table, "400,000 lines", BenchText::markupLines(400000), options.roundsOr(192, 24),
                    "matching tag", tagPairAids);
    // The caret's line is read whole for each key: in the middle of one line
    // of 1,000,000 characters that is the search's own cost.
    measureLineAids(table, "1 line of 1,000,000 chars", oneLongLine(1000000), options.roundsOr(24, 24),
                    "matching tag", tagPairAids, true);
}
