// SPDX-License-Identifier: GPL-3.0-or-later
// The Narzędzia menu's cost: checking a 9 MB page (the whole time until its
// report, the check's program started, fed and heard included, against the
// library checking the same bytes in this process with nothing else
// running, and the longest pause of the window's event loop meanwhile),
// and typing with spelling on against the same editor with it off; the
// outline of a 400,000-line page, its longest pause against a frame.

#include "bench/BenchSupport.h"
#include "bench/Benches.h"
#include "app/MainForm.h"
#include "tools/OutlinePanel.h"
#include "tools/ValidationRun.h"
#include "text/CodePage.h"
#include "editor/HTMLCodeEdit.h"
#include "html/HtmlColouring.h"
#include "html/PageOutline.h"
#include "checks/HtmlValidator.h"
#include "checks/SpellChecker.h"
#include "checks/SpellingMarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace BenchSupport;

namespace {

constexpr qint64 PageBytes = 9LL * 1024 * 1024;

// The window's recovery files go to a folder of this run's own, so that
// text another run left behind asks nothing.
class PrivateState
{
public:
    PrivateState()
        : m_old(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path()));
    }
    ~PrivateState() { qputenv("XDG_STATE_HOME", m_old); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

void validation(Table &table)
{
    const PrivateState state;
    const QByteArray bytes = markupFile(1000, PageBytes);
    QElapsedTimer clock;
    clock.start();
    const HtmlValidator::Report alone = HtmlValidator::validate(bytes, CodePage());
    const qint64 firstAloneNs = clock.nsecsElapsed();

    TForm1 form;
    form.htmlCode()->loadText(CodePage().decode(bytes));
    form.show();
    form.completeMenus();
    pump();
    finishIdleColouring(*form.htmlCode());

    // The event loop's longest gap: a timer that wants to run every
    // millisecond notes how long it had to wait.
    qint64 longestGapNs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &form, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    bool done = false;
    int messages = 0;
    QObject::connect(&form.validationRun(), &ValidationRun::finished, &form,
                     [&](const HtmlValidator::Report &r) {
                         done = true;
                         messages = int(r.messages.size());
                     });
    ticker.start();
    pump();
    clock.restart();
    sinceTick.start();
    // The click's own work (reading the text) is a pause of the loop too.
    form.Sprawdpoprawno1Click();
    longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
    sinceTick.restart();
    while (!done && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const qint64 wallNs = clock.nsecsElapsed();
    ticker.stop();
    // The library alone once more, the faster time counting.
    clock.restart();
    HtmlValidator::validate(bytes, CodePage());
    const qint64 aloneNs = std::min(firstAloneNs, clock.nsecsElapsed());
    std::printf("check of a 9 MiB page: %d messages (%d alone), %.1f ms until the report, %.1f ms alone, "
                "longest pause of the event loop %.1f ms\n",
                messages, int(alone.messages.size()), double(wallNs) / 1e6, double(aloneNs) / 1e6,
                double(longestGapNs) / 1e6);
    table.add({QStringLiteral("tools"), QStringLiteral("check of a 9 MiB page, until its report"),
               double(wallNs) / 1e6, double(aloneNs) / 1e6, QStringLiteral("ms"),
               QStringLiteral("the library alone"), 1.25});
    table.add({QStringLiteral("tools"), QStringLiteral("check of a 9 MiB page, longest pause"),
               double(longestGapNs) / 1e6, double(wallNs) / 1e6, QStringLiteral("ms"),
               QStringLiteral("the check's whole time"), 0.10});
}

void prepare(THTMLCodeEdit &editor, const QString &text)
{
    editor.resize(900, 600);
    editor.loadText(text);
    QTextBlock block = editor.document()->findBlockByNumber(editor.document()->blockCount() / 2);
    while (block.isValid() && !block.text().contains(QLatin1String("<LI>")))
        block = block.next();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.show();
    editor.ensureCursorVisible();
    pump();
    finishIdleColouring(editor);
}

void typingWithSpelling(Table &table, const Options &options)
{
    if (!SpellChecker::isInstalled(SpellChecker::systemDictionary())) {
        std::printf("typing with spelling: no Polish dictionary, not measured\n");
        return;
    }
    for (const int lines : {1000, 100000}) {
        const QString text = markupLines(lines);
        THTMLCodeEdit on;
        THTMLCodeEdit off;
        auto *marks = new SpellingMarks(on, on.colouring());
        marks->setEnabled(true);
        prepare(on, text);
        prepare(off, text);
        while (!marks->isIdle())
            pump();
        THTMLCodeEdit *sides[2] = {&on, &off};
        // The first round settles one-time work (the charset line).
        for (THTMLCodeEdit *side : sides)
            for (const Key &k : roundKeys())
                typeKey(*side, k);
        const int rounds = options.roundsOr(lines > 1000 ? 60 : 200, 10);
        qint64 total[2] = {0, 0};
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r) {
            qint64 round[2] = {0, 0};
            for (int i = 0; i < 2; ++i) {
                const int s = (i + r) % 2;
                for (const Key &k : roundKeys())
                    round[s] += typeKey(*sides[s], k);
                total[s] += round[s];
            }
            ratios.push_back(double(round[0]) / double(round[1]));
        }
        const double keys = double(rounds) * double(roundKeys().size());
        const double offMs = double(total[1]) / keys / 1e6;
        const QString label = QStringLiteral("typing with spelling on, %1 lines").arg(QLocale::c().toString(lines));
        std::printf("%s: on %.3f ms/key, off %.3f ms/key, median ratio %.3f\n", qPrintable(label),
                    double(total[0]) / keys / 1e6, offMs, median(ratios));
        table.add({QStringLiteral("tools"), label, offMs * median(ratios), offMs, QStringLiteral("ms"),
                   QStringLiteral("spelling off"), 1.05});
    }
}

class ListedLines : public OutlineSource
{
public:
    explicit ListedLines(const QString &text) : m_lines(text.split(u'\n')) {}
    int lineCount() const override { return int(m_lines.size()); }
    QString lineText(int index) const override { return m_lines.value(index); }

private:
    QStringList m_lines;
};

// The panel shown on a 400,000-line page (44,000 headings and as many
// tables), read in idle steps while a 1 ms timer notes the loop's longest
// wait; against a frame, and the reading's whole time against the outline
// read at once from a list of lines.
void outline(Table &table)
{
    const PrivateState state;
    const QString text = markupLines(400000);
    const ListedLines lines(text);
    QElapsedTimer clock;
    clock.start();
    PageOutline atOnce(lines);
    while (!atOnce.step(4096)) {
    }
    const qint64 aloneNs = clock.nsecsElapsed();
    const qint64 entries = qint64(atOnce.entries().size()) + atOnce.leftOut();

    TForm1 form;
    form.htmlCode()->loadText(text);
    form.show();
    form.completeMenus();
    pump();
    finishIdleColouring(*form.htmlCode());
    qint64 longestGapNs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &form, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    ticker.start();
    pump();
    clock.restart();
    sinceTick.start();
    form.item("Strukturastrony1")->setChecked(true);
    auto *panel = form.findChild<OutlinePanel *>(QStringLiteral("OutlinePanel1"));
    while (panel && !panel->isCurrent() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
    const qint64 wallNs = clock.nsecsElapsed();
    // A letter typed in the middle of the page: the outline read again
    // after the pause, its rows put in place of the old ones.
    QTextCursor middle(form.htmlCode()->document()->findBlockByNumber(200000));
    form.htmlCode()->setTextCursor(middle);
    form.htmlCode()->setFocus();
    pump();
    typeKey(*form.htmlCode(), Key{Qt::Key_X, QStringLiteral("x")});
    qint64 againGapNs = 0;
    std::swap(againGapNs, longestGapNs);
    sinceTick.restart();
    clock.restart();
    while (panel && !panel->isCurrent() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    std::swap(againGapNs, longestGapNs);
    ticker.stop();
    std::printf("outline of a 400,000-line page: %lld entries (%d listed), %.1f ms until shown, %.1f ms read at once, "
                "longest pause of the event loop %.1f ms, after an edit %.1f ms\n",
                static_cast<long long>(entries), PageOutline::MaxEntries, double(wallNs) / 1e6, double(aloneNs) / 1e6, double(longestGapNs) / 1e6,
                double(againGapNs) / 1e6);
    table.add({QStringLiteral("tools"), QStringLiteral("outline of a 400,000-line page, longest pause"),
               double(longestGapNs) / 1e6, 16.0, QStringLiteral("ms"), QStringLiteral("a frame"), 1.0});
    table.add({QStringLiteral("tools"), QStringLiteral("outline of a 400,000-line page after an edit, longest pause"),
               double(againGapNs) / 1e6, 16.0, QStringLiteral("ms"), QStringLiteral("a frame"), 1.0});
    table.add({QStringLiteral("tools"), QStringLiteral("outline of a 400,000-line page, until shown"),
               double(wallNs) / 1e6, double(aloneNs) / 1e6, QStringLiteral("ms"),
               QStringLiteral("read at once"), 0});
}

} // namespace

void Benches::tools(Table &table, const Options &options)
{
    validation(table);
    typingWithSpelling(table, options);
    outline(table);
}
