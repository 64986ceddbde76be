// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Seeded random sequences of what a user does in the main window, the checks
// that must hold after every step, and the shrinking of a failing sequence.
namespace RandomSession {

// What a step does; its argument seeds every choice the step makes, so a
// step replays the same way in any shorter sequence.
enum class Act : std::uint8_t {
    TypeAscii,
    TypePolish,
    TypeForeign,
    TypeLine,
    Enter,
    Backspace,
    Delete,
    Move,
    Click,
    Select,
    SelectAll,
    MenuItem,
    Shortcut,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Save,
    SaveAs,
    Open,
    Drop,
    New,
    Find,
    MenuChord,
    Replace,
    GoToLine,
    FindAgain,
    Count
};

struct Step {
    Act act;
    std::uint32_t arg;
};

struct Options {
    // One Ctrl+Z takes a whole command back, one Ctrl+Y does it again.
    bool undoPerCommand = true;
    // Undoing everything gives the bytes the document started with, redoing
    // everything the bytes it has: checked every so many steps and at the end.
    int undoCheckEvery = 100;
};

// The options with the settings of the environment applied:
// VELTRANE_SOAK_UNDO_PER_COMMAND=0 turns that check off.
// VELTRANE_SOAK_TRACE=1 prints every step as it runs.
Options optionsFromEnvironment();

struct Failure {
    int step = -1; // the failing step's index; -1 when every check held
    QString what;
    QStringList trace; // what each step up to the failing one did
    explicit operator bool() const { return step >= 0; }
};

std::vector<Step> generate(std::uint32_t seed, int count);

// Runs the steps on a fresh main window whose files live in a temporary
// folder of their own; stops at the first broken check.
Failure replay(const std::vector<Step> &steps, const Options &options);

// Runs a candidate sequence for the shrinking: in this process, or in a
// child process where a step may crash.
using Runner = std::function<Failure(const std::vector<Step> &)>;

// A shorter sequence that still fails the same way, found by replaying
// subsets within the time budget; failure is updated to the shrunk
// sequence's failure.
std::vector<Step> shrink(std::vector<Step> steps, const Runner &run, Failure &failure, int budgetMs);

// The steps as C++ initialisers, ready to be kept as a regression case, and
// read back from that text.
QString describe(const std::vector<Step> &steps);
std::vector<Step> parse(const QString &text);

// The index of the step running now, for a crash report; -1 between runs.
// The final checks of a sequence count as its last step.
int runningStep();
// How many steps have started in this process, so that a watchdog can tell
// a step that goes on from the next one.
std::uint64_t stepsStarted();
const char *actName(Act act);

} // namespace RandomSession
