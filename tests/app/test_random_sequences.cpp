// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSession.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using namespace RandomSession;

namespace {

#ifndef VELTRANE_SOAK_DEFAULT_STEPS
// Replays generated editing sequences, one seed after another, and turns a failing one into a
// short list of steps in the test's failure message. The replay runs in this process, so a crash
// would end the run; a signal handler therefore prints the step and seed first. Such a crash is
// shrunk separately: the program starts itself again for each candidate, hands the steps over in a
// temporary file, and judges by how the child ended. Environment variables choose between these
// ways of running, and a fixed set of sequences is replayed as well.
#define VELTRANE_SOAK_DEFAULT_STEPS 2000
#endif

// VELTRANE_SOAK_STEPS steps in all (2,000 unless set; 400 under the
// sanitizers), in sequences of
// VELTRANE_SOAK_LENGTH steps (500) on a fresh window each, the first seeded
// with VELTRANE_SOAK_SEED (1) and each next one with the next number.
int environmentInt(const char *name, int fallback)
{
    // ok is false when the variable is unset or is no number. Zero and negative values fall back
    // too, so "0" gives the default; the seed loop needs a positive length, or it would never use
    // up its total.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

std::atomic<std::uint32_t> g_seed = 0;
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_before[std::size(kCrashSignals)];
// Set by the watchdog before it aborts a step that hangs.
std::atomic<bool> g_hung = false;

void writeLine(const char *format, int step)
{
    char line[160];
    const int n = std::snprintf(line, sizeof line, format, step, unsigned(g_seed));
    if (n > 0)
        [[maybe_unused]] const auto written = write(STDERR_FILENO, line, std::size_t(n));
}

// A step that crashes leaves a line saying where (scripts/soak shrinks the
// sequence from it in child processes), then the handler that was there
// before (a sanitizer's report) runs.
extern "C" void reportCrash(int signal)
{
    if (!g_hung)
        writeLine("\ncrashed at step %d of the sequence of seed %u\n", runningStep());
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] == signal)
            sigaction(signal, &g_before[i], nullptr);
    }
    std::raise(signal);
}

// A step that goes on for VELTRANE_SOAK_STEP_SECONDS (60) is a hang: the
// watchdog says where, as a crash does, and aborts the test in the step's
// own thread, so that a sanitizer or a core shows where it spins.
void watchSteps()
{
    const int limit = environmentInt("VELTRANE_SOAK_STEP_SECONDS", 60);
    const pthread_t tested = pthread_self();
    std::thread([limit, tested] {
        std::uint64_t seen = 0;
        int still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::uint64_t started = stepsStarted();
            const int step = runningStep();
            if (step < 0 || started != seen) {
                seen = started;
                still = 0;
                continue;
            }
            if (++still < limit)
                continue;
            g_hung = true;
            writeLine("\nhung at step %d of the sequence of seed %u\n", step);
            pthread_kill(tested, SIGABRT);
            // A thread that does not take the signal is ended all the same.
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::abort();
        }
    }).detach();
}

void reportCrashes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction report = {};
    report.sa_handler = reportCrash;
    sigemptyset(&report.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &report, &g_before[i]);
    watchSteps();
}

// Replays candidate sequences in a child process, which may crash.
Failure replayInChild(const std::vector<Step> &steps)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.write(describe(steps).toUtf8());
    file.flush();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_SOAK_REPLAY"), file.fileName());
    env.remove(QStringLiteral("VELTRANE_SOAK_CRASH"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RandomSequences.ReplayTheStepsOfAFile")});
    if (!child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        return {int(steps.size()) - 1, QStringLiteral("hung"), {}};
    }
    if (child.exitStatus() != QProcess::CrashExit)
        return {};
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("(crashed|hung) at step (-?\\d+)")).match(err);
    const int at = m.hasMatch() ? m.captured(2).toInt() : int(steps.size()) - 1;
    const QString what = m.hasMatch() ? m.captured(1) : QStringLiteral("crashed");
    return {at < 0 ? int(steps.size()) - 1 : at, what, {}};
}

} // namespace

TEST(RandomSequences, KeepEveryCheckAfterEveryStep)
{
    // Has to come before the first replay, or a crash would leave no line with its step and seed.
    reportCrashes();
    const int total = environmentInt("VELTRANE_SOAK_STEPS", VELTRANE_SOAK_DEFAULT_STEPS);
    const int length = environmentInt("VELTRANE_SOAK_LENGTH", 500);
    const auto firstSeed = std::uint32_t(environmentInt("VELTRANE_SOAK_SEED", 1));
    const Options options = optionsFromEnvironment();
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    int ran = 0;
    // Ends when the steps are used up or after five failures, since each failure also costs a
    // shrinking.
    for (std::uint32_t seed = firstSeed; ran < total && failures < 5; ++seed) {
        // The last sequence takes what is left: 1,200 steps at a length of 500 run as 500, 500 and
        // 200 under seeds 1, 2 and 3.
        const int count = std::min(length, total - ran);
        // Stored before anything of the sequence runs, so that a crash is not put down to the seed
        // before.
        g_seed = seed;
        std::vector<Step> steps = generate(seed, count);
        if (qEnvironmentVariableIsSet("VELTRANE_SOAK_TRACE"))
            std::fprintf(stderr, "sequence of seed %u\n", seed);
        Failure failure = replay(steps, options);
        // The whole length is counted even when the replay failed early; the printed rate is
        // therefore one of planned steps.
        ran += count;
        if (!failure)
            continue;
        ++failures;
        // Kept from before the shrinking, which is handed failure: the message gives these two for
        // the whole sequence, and failure.what and the trace beside the shrunk one.
        const int step = failure.step;
        const QString what = failure.what;
        const auto inThisProcess = [&options](const std::vector<Step> &candidate) {
            return replay(candidate, options);
        };
        const std::vector<Step> shrunk = shrink(steps, inThisProcess, failure, 120000);
        // Does not stop the test, so the following seeds still run. The steps are printed by
        // describe, in the form that ReplayTheStepsOfAFile reads back.
        ADD_FAILURE() << "seed " << seed << " (sequence of " << count << " steps), step " << step << " ("
                      << actName(steps[std::size_t(step)].act) << "): " << what.toStdString()
                      << "\nshortest failing sequence (" << shrunk.size() << " steps, "
                      << failure.what.toStdString() << "):\n"
                      << describe(shrunk).toStdString() << "\nwhich did:\n  "
                      << failure.trace.join(QStringLiteral("\n  ")).toStdString();
    }
    // The time is taken as at least 1 ms, so a very quick run does not divide by zero. 2,000 steps
    // in 40,000 ms print as 40.0 s and 50 steps/s.
    std::printf("%d steps in %.1f s (%.0f steps/s)\n", ran, clock.elapsed() / 1000.0,
                ran * 1000.0 / std::max<qint64>(1, clock.elapsed()));
}

// VELTRANE_SOAK_REPLAY=FILE replays the steps written in FILE as the
// failures print them ({Act::TypeAscii, 12u}, ...).
TEST(RandomSequences, ReplayTheStepsOfAFile)
{
    const QString path = qEnvironmentVariable("VELTRANE_SOAK_REPLAY");
    if (path.isEmpty())
        GTEST_SKIP() << "set VELTRANE_SOAK_REPLAY to a file of steps";
    reportCrashes();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const std::vector<Step> steps = parse(QString::fromUtf8(file.readAll()));
    // A file that yields no steps would otherwise pass without having tested anything.
    ASSERT_FALSE(steps.empty());
    const Failure failure = replay(steps, optionsFromEnvironment());
    EXPECT_FALSE(failure) << "step " << failure.step << ": " << failure.what.toStdString() << "\n  "
                          << failure.trace.join(QStringLiteral("\n  ")).toStdString();
}

// VELTRANE_SOAK_CRASH="SEED STEPS" shrinks the sequence of that seed and
// length, which crashed or hung, by replaying subsets in child processes.
TEST(RandomSequences, ShrinkACrash)
{
    const QStringList crash = qEnvironmentVariable("VELTRANE_SOAK_CRASH").split(u' ', Qt::SkipEmptyParts);
    if (crash.size() != 2)
        GTEST_SKIP() << "set VELTRANE_SOAK_CRASH to \"SEED STEPS\"";
    const std::vector<Step> steps = generate(crash[0].toUInt(), crash[1].toInt());
    Failure failure = replayInChild(steps);
    ASSERT_TRUE(failure) << "the sequence neither crashes nor hangs";
    const bool hung = failure.what == QLatin1String("hung");
    const std::vector<Step> shrunk = shrink(steps, replayInChild, failure, 1800000);
    ADD_FAILURE() << "seed " << crash[0].toStdString() << (hung ? " hangs" : " crashes") << " at step "
                  << failure.step << "\nshortest " << (hung ? "hanging" : "crashing") << " sequence ("
                  << shrunk.size() << " steps):\n"
                  << describe(shrunk).toStdString();
}

namespace {

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct Regression {
    const char *name;
    std::vector<Step> steps;
};

// GoogleTest finds this through the argument's namespace and shows the name in its messages
// instead of the bytes of the struct.
void PrintTo(const Regression &r, std::ostream *os)
{
    *os << r.name;
}

class ShrunkSequences : public testing::TestWithParam<Regression>
{
};

} // namespace

// Sequences that once failed, as the shrinking left them.
TEST_P(ShrunkSequences, NowKeepEveryCheck)
{
    // One that hangs again is ended and says so.
    reportCrashes();
    const Failure failure = replay(GetParam().steps, optionsFromEnvironment());
    EXPECT_FALSE(failure) << "step " << failure.step << ": " << failure.what.toStdString() << "\n  "
                          << failure.trace.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Found, ShrunkSequences,
    testing::Values(
        // The Edit menu's paste merged with the paste before it into one undo step.
        Regression{"PasteAfterPasteIsItsOwnUndoStep",
                   {{Act::TypeAscii, 580160555u}, {Act::Move, 54600486u}, {Act::Move, 4071501053u},
                    {Act::Cut, 1435314593u}, {Act::Paste, 3054247681u}, {Act::MenuItem, 1136230645u}}},
        // A page switched to Windows-1250 by its declaration, pasted together
        // with C1 characters it then could not hold (U+0080, U+009C): the
        // steps as they failed before the set had to hold the paste.
        Regression{"DeclarationPastedWithCharactersItsSetLacks",
                   {{Act::Drop, 3u}, {Act::SelectAll, 1u}, {Act::Copy, 1u}, {Act::Drop, 10u}, {Act::Paste, 1u},
                    {Act::SelectAll, 1u}, {Act::Copy, 1u}, {Act::New, 1u}, {Act::Paste, 1u}}},
        // Converting a dropped Windows-1250 page to ISO-8859-2 is undone
        // with its set: undone, the page reads in the set it had.
        Regression{"ConversionIsUndoneWithItsSet", {{Act::Drop, 1192995257u}, {Act::MenuItem, 2889806253u}}},
        // A paste merged with the letters typed just before it.
        Regression{"PasteAfterTypingIsItsOwnUndoStep",
                   {{Act::TypePolish, 1838911639u}, {Act::MenuItem, 3154735853u}, {Act::Copy, 3202191167u},
                    {Act::TypeAscii, 553981136u}, {Act::Shortcut, 2238194799u}}},
        // A page reopened as UTF-8, then pasted text that declares
        // ISO-8859-2 and holds its letters: the undo left the set the
        // declaration chose.
        Regression{"PasteIntoAPageReopenedAsUtf8IsUndoneWithItsSet",
                   {{Act::TypeAscii, 1303122979u}, {Act::Drop, 3427453458u}, {Act::Shortcut, 750359604u},
                    {Act::Copy, 1735773302u}, {Act::Open, 3383534174u}, {Act::MenuItem, 3455480371u},
                    {Act::MenuItem, 2722177049u}}},
        // A page reopened as Windows-1250, a line with its head typed, then
        // Ł from the Polish letters, whose charset line chose ISO-8859-2:
        // the undo left that set.
        Regression{"PolishLetterInAPageReopenedAsWindows1250IsUndoneWithItsSet",
                   {{Act::Save, 3060430944u}, {Act::MenuItem, 4084122929u}, {Act::TypeLine, 1211483532u},
                    {Act::MenuItem, 3280651101u}}},
        // A page converted to UTF-8, a Polish letter from the menu undone, then
        // the declaration typed over: redone, the page went back to
        // ISO-8859-2, since the conversion's undo step had made it follow
        // its declaration again while the letter's had not.
        Regression{"SetIsRedoneAfterALetterThatEndedTheFollowingWasUndone",
                   {{Act::Save, 4180176413u}, {Act::Drop, 2797906632u}, {Act::MenuItem, 3938877265u},
                    {Act::MenuItem, 1775782302u}, {Act::Undo, 2821455494u}, {Act::TypeAscii, 302191358u},
                    {Act::Select, 869123748u}, {Act::TypeAscii, 861790660u}}},
        // An entity written over a selection that reached above the scrolled
        // view crashed in Qt's layout (the last step).
        Regression{"EntityOverSelectionAboveTheView",
                   {
                    {Act::TypeAscii, 1945719792u}, {Act::MenuItem, 1505871385u}, {Act::TypePolish, 1284285346u},
                    {Act::SaveAs, 4112008343u}, {Act::Undo, 2716362648u}, {Act::Open, 1172264381u},
                    {Act::TypeAscii, 1076700389u}, {Act::Shortcut, 3024155435u}, {Act::Backspace, 1819890721u},
                    {Act::Click, 1099775260u}, {Act::Enter, 3187225652u}, {Act::SelectAll, 3505554116u},
                    {Act::MenuItem, 2287216860u}, {Act::TypePolish, 1998643807u}, {Act::TypeAscii, 2742645786u},
                    {Act::Move, 2412376511u}, {Act::Paste, 86959648u}, {Act::Shortcut, 4150298734u},
                    {Act::Drop, 174929492u}, {Act::Click, 800442469u}, {Act::TypeAscii, 1176505602u},
                    {Act::Move, 1327158002u}, {Act::Move, 2158288044u}, {Act::Move, 2825664612u},
                    {Act::MenuItem, 2325064583u}, {Act::Click, 3448784329u}, {Act::TypeAscii, 4270356659u},
                    {Act::TypeAscii, 1162116826u}, {Act::TypeAscii, 1392216885u}, {Act::Enter, 727461088u},
                    {Act::MenuItem, 819340945u}, {Act::TypeAscii, 3248505662u}, {Act::MenuItem, 4024142282u},
                    {Act::MenuItem, 2769136603u}, {Act::Undo, 807429855u}, {Act::TypeAscii, 3648534868u},
                    {Act::TypeForeign, 3201659589u}, {Act::Enter, 3420719206u}, {Act::Shortcut, 3498029247u},
                    {Act::Move, 1436906273u}, {Act::Backspace, 2675773836u}, {Act::TypeAscii, 3577774311u},
                    {Act::MenuItem, 942307985u}, {Act::Select, 3608832694u}, {Act::Paste, 1872787609u},
                    {Act::TypeAscii, 1506612987u}, {Act::Shortcut, 563425501u}, {Act::Undo, 1627037213u},
                    {Act::TypeLine, 3733336890u}, {Act::MenuItem, 896211837u}, {Act::Select, 3051991621u},
                    {Act::Cut, 1955403953u}, {Act::Move, 278252570u}, {Act::Cut, 870719290u},
                    {Act::MenuItem, 3022009562u}, {Act::Paste, 1899264438u}, {Act::Open, 1783366225u},
                    {Act::Paste, 3083360985u}, {Act::TypeLine, 2631338057u}, {Act::New, 2289797161u},
                    {Act::Open, 2734326875u}, {Act::MenuItem, 2374025360u}, {Act::TypeLine, 3338345521u},
                    {Act::MenuItem, 4025993966u}, {Act::Undo, 191254247u}, {Act::Move, 1850162572u},
                    {Act::Delete, 3336179291u}, {Act::TypeAscii, 214993669u}, {Act::Move, 3808870510u},
                    {Act::MenuItem, 1154196980u}, {Act::TypeAscii, 2532658227u}, {Act::TypeAscii, 815668005u},
                    {Act::TypeForeign, 1939425993u}, {Act::TypePolish, 2859828120u}, {Act::Select, 209063068u},
                    {Act::Click, 2121601580u}, {Act::Paste, 1674427848u}, {Act::Backspace, 184764214u},
                    {Act::Select, 1628788489u}, {Act::Backspace, 3179788987u}, {Act::Enter, 2350638023u},
                    {Act::Enter, 81377658u}, {Act::Enter, 1558995480u}, {Act::TypeLine, 1882644048u},
                    {Act::TypeAscii, 1441138633u}, {Act::Enter, 4036214312u}, {Act::MenuItem, 3223569297u},
                    {Act::TypeForeign, 3635326956u}, {Act::MenuItem, 2317726669u}, {Act::Undo, 2810446947u},
                    {Act::Select, 3988236041u}, {Act::TypeLine, 117214257u}, {Act::Delete, 3781830244u},
                    {Act::TypeLine, 465792297u}, {Act::MenuItem, 288860376u}, {Act::TypePolish, 1050492048u},
                    {Act::TypeLine, 2842251293u}, {Act::TypeAscii, 1569480503u}, {Act::Paste, 3126271257u},
                    {Act::Shortcut, 899256022u}, {Act::Select, 3793795142u}, {Act::MenuItem, 2969428003u}}}),
    NamedBy(CaseName::Name()));
