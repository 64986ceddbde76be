// SPDX-License-Identifier: GPL-3.0-or-later
// Open and save, and start-up: each case runs in a child process of this
// benchmark, ours and the bare editor's in turns, so that each has its own
// peak memory and neither profits from the other's warm caches in memory.

#include "app/MainForm.h"
#include "startup/ProgramSetup.h"
#include "bench/Benches.h"
#include "bench/StoreBench.h"
#include "bench/StoreLoadBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <optional>

using namespace BenchSupport;

namespace {

// Waits until the window has been exposed and painted once, and what it
// posted meanwhile is done.
void waitShown(QWidget &window)
{
    window.show();
    QWindow *handle = window.windowHandle();
    while (!handle || !handle->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        handle = window.windowHandle();
    }
    pump();
}

void setUpBare(QMainWindow &window, QPlainTextEdit &edit)
{
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    edit.setFont(font);
    window.setCentralWidget(&edit);
    window.resize(680, 503);
}

// Reads path into the bare editor and saves it back; false on an error.
bool bareOpenSave(QMainWindow &window, QPlainTextEdit &edit, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    edit.setPlainText(QString::fromLatin1(file.readAll()));
    file.close();
    waitShown(window);
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(edit.toPlainText().toLatin1()) >= 0 && out.commit();
}

void printRun(const QElapsedTimer &clock)
{
    std::printf("%.3f %lld\n", double(clock.nsecsElapsed()) / 1e6, peakMemoryKiB());
}

// Opens path into a window that has shown and painted, waits for the
// repaint, saves it back; prints milliseconds and peak KiB. The window's
// first show is start-up's.
int openSaveChild(bool ours, const QString &path)
{
    QElapsedTimer clock;
    if (ours) {
        QTranslator translator;
        ProgramSetup::prepare(translator);
        TForm1 form;
        waitShown(form);
        clock.start();
        if (!form.openDocument(path, false))
            return 1;
        waitShown(form);
        form.item("Zapisz1")->trigger();
        if (form.document().Modified)
            return 1;
    } else {
        QMainWindow window;
        auto *edit = new QPlainTextEdit;
        setUpBare(window, *edit);
        waitShown(window);
        clock.start();
        if (!bareOpenSave(window, *edit, path))
            return 1;
    }
    printRun(clock);
    return 0;
}

// From building the window with path on the command line until it is shown
// and saved back, as a user starting the program with a page sees it.
int commandLineChild(bool ours, const QString &path)
{
    QElapsedTimer clock;
    if (ours) {
        QTranslator translator;
        ProgramSetup::prepare(translator);
        clock.start();
        TForm1 form({path});
        waitShown(form);
        form.item("Zapisz1")->trigger();
        if (form.document().Modified || form.document().CurrentFileName.isEmpty())
            return 1;
    } else {
        clock.start();
        QMainWindow window;
        auto *edit = new QPlainTextEdit;
        setUpBare(window, *edit);
        if (!bareOpenSave(window, *edit, path))
            return 1;
    }
    printRun(clock);
    return 0;
}

void tell(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Tells "shown" when the window has its first frame: the paint event that a
// window gets once its exposure has painted every widget and handed the
// picture to the screen, before any event posted meanwhile is handled.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!m_told && e->type() == QEvent::Paint && watched == m_window.windowHandle()) {
            m_told = true;
            tell("shown");
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget &m_window;
    bool m_told = false;
};

// Builds the first window as the program does and tells when it shows, and
// then when it is ready for every command: ours builds its menu items after
// the first paint.
int startChild(bool ours)
{
    std::optional<QTranslator> translator;
    std::optional<TForm1> form;
    std::optional<QMainWindow> window;
    std::optional<FirstFrame> frame;
    if (ours) {
        translator.emplace();
        ProgramSetup::prepare(*translator);
        form.emplace();
        frame.emplace(*form);
        waitShown(*form);
        form->completeMenus();
    } else {
        window.emplace();
        auto *edit = new QPlainTextEdit;
        setUpBare(*window, *edit);
        frame.emplace(*window);
        waitShown(*window);
    }
    tell("ready");
    return 0;
}

struct Run {
    double ms = 0;
    double kib = 0;
    double readyMs = 0;
};

bool waitLine(QProcess &process)
{
    while (!process.canReadLine() && process.waitForReadyRead(60000)) {
    }
    return process.readLine().endsWith('\n');
}

std::optional<Run> runChild(const Options &options, const QStringList &arguments, bool toShown)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(options.program, QStringList{QStringLiteral("--child")} + arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    Run run;
    if (toShown) {
        if (!waitLine(process))
            return std::nullopt;
        run.ms = double(clock.nsecsElapsed()) / 1e6;
        if (!waitLine(process))
            return std::nullopt;
        run.readyMs = double(clock.nsecsElapsed()) / 1e6;
    }
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nullopt;
    if (!toShown) {
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 2)
            return std::nullopt;
        run.ms = fields[0].toDouble();
        run.kib = fields[1].toDouble();
    }
    return run;
}

// Rounds of ours and the other's child in turns; medians of both.
bool alternate(const Options &options, int rounds, const QStringList &oursArgs,
               const QStringList &otherArgs, bool toShown, Run &ours, Run &other)
{
    std::vector<double> ms[2], kib[2], ready[2];
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < 2; ++i) {
            const int side = (i + r) % 2;
            const std::optional<Run> run = runChild(options, side == 0 ? oursArgs : otherArgs, toShown);
            if (!run) {
                std::printf("  child case %s failed\n", qPrintable((side == 0 ? oursArgs : otherArgs).join(u' ')));
                return false;
            }
            ms[side].push_back(run->ms);
            kib[side].push_back(run->kib);
            ready[side].push_back(run->readyMs);
        }
    }
    ours = {median(ms[0]), median(kib[0]), median(ready[0])};
    other = {median(ms[1]), median(kib[1]), median(ready[1])};
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void Benches::openSave(Table &table, const Options &options)
{
    struct Case {
        const char *label;
        int lines;
        qint64 size;
        int rounds;
        bool fromCommandLineToo; // also timed from the window's building, for scale
        bool lf = false; // LF line breaks, which a save keeps, in place of CR LF
    };
    const Case cases[] = {
        {"1,000 lines", 1000, 0, options.roundsOr(21, 3), true},
        {"100,000 lines", 100000, 0, options.roundsOr(7, 3), false},
        {"400,000 lines", 400000, 0, options.roundsOr(5, 1), true},
        {"400,000 LF lines", 400000, 0, options.roundsOr(5, 1), false, true},
        {"64 MiB", 1000, 64LL * 1024 * 1024, options.roundsOr(3, 1), false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        // Both read the same bytes, each from a copy of its own.
        QByteArray bytes = markupFile(c.lines, c.size);
        if (c.lf)
            bytes.replace("\r\n", "\n");
        const QString oursPath = dir.filePath(QStringLiteral("ours.html"));
        const QString barePath = dir.filePath(QStringLiteral("bare.txt"));
        if (!writeFile(oursPath, bytes) || !writeFile(barePath, bytes))
            return;
        Run ours, bare;
        if (!alternate(options, c.rounds, {QStringLiteral("open-ours"), oursPath},
                       {QStringLiteral("open-bare"), barePath}, false, ours, bare))
            continue;
        const QString what = QString::fromLatin1(c.label);
        table.add({QStringLiteral("open+save"), what + QStringLiteral(" time"), ours.ms, bare.ms,
                   QStringLiteral("ms"), QStringLiteral("bare QPlainTextEdit"), 1.10});
        table.add({QStringLiteral("open+save"), what + QStringLiteral(" peak memory"), ours.kib / 1024,
                   bare.kib / 1024, QStringLiteral("MiB"), QStringLiteral("bare QPlainTextEdit"), 1.10});
        // From the command line the time holds the building and first show
        // of the window, with the menu rows and the status bar that the bare
        // window has not: start-up's cost, shown here for scale.
        if (c.fromCommandLineToo && alternate(options, c.rounds, {QStringLiteral("command-ours"), oursPath},
                                              {QStringLiteral("command-bare"), barePath}, false, ours, bare)) {
            table.add({QStringLiteral("open+save"), what + QStringLiteral(" from the command line"), ours.ms,
                       bare.ms, QStringLiteral("ms"), QStringLiteral("bare QPlainTextEdit"), 0});
            table.add({QStringLiteral("open+save"), what + QStringLiteral(" from the command line, memory"),
                       ours.kib / 1024, bare.kib / 1024, QStringLiteral("MiB"), QStringLiteral("bare QPlainTextEdit"), 0});
        }
    }
}

void Benches::startUp(Table &table, const Options &options)
{
    Run ours, bare;
    if (!alternate(options, options.roundsOr(41, 5), {QStringLiteral("start-ours")},
                   {QStringLiteral("start-bare")}, true, ours, bare))
        return;
    table.add({QStringLiteral("start-up"), QStringLiteral("to the first shown window"), ours.ms, bare.ms,
               QStringLiteral("ms"), QStringLiteral("bare QPlainTextEdit"), 1.25});
    // The menu items and add-ins, built after the first paint, for scale.
    table.add({QStringLiteral("start-up"), QStringLiteral("until every menu item is built"), ours.readyMs,
               bare.readyMs, QStringLiteral("ms"), QStringLiteral("bare QPlainTextEdit"), 0});
}

int Benches::child(const QStringList &arguments)
{
    const QString what = arguments.value(0);
    if (what == QLatin1String("open-ours") || what == QLatin1String("open-bare"))
        return openSaveChild(what == QLatin1String("open-ours"), arguments.value(1));
    if (what == QLatin1String("command-ours") || what == QLatin1String("command-bare"))
        return commandLineChild(what == QLatin1String("command-ours"), arguments.value(1));
    if (what == QLatin1String("start-ours") || what == QLatin1String("start-bare"))
        return startChild(what == QLatin1String("start-ours"));
    if (what.startsWith(QLatin1String("store-")))
        return StoreBench::child(arguments);
    if (what.startsWith(QLatin1String("storeload-")))
        return StoreLoadBench::child(arguments);
    return 2;
}
