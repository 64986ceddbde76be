#include "RandomSession.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace RandomSession;

namespace {

// VELTRANE_SOAK_STEPS steps in all (2,000 unless set), in sequences of
// VELTRANE_SOAK_LENGTH steps (500) on a fresh window each, the first seeded
// with VELTRANE_SOAK_SEED (1) and each next one with the next number.
int environmentInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

TEST(RandomSequences, KeepEveryCheckAfterEveryStep)
{
    const int total = environmentInt("VELTRANE_SOAK_STEPS", 2000);
    const int length = environmentInt("VELTRANE_SOAK_LENGTH", 500);
    const auto firstSeed = std::uint32_t(environmentInt("VELTRANE_SOAK_SEED", 1));
    const Options options = optionsFromEnvironment();
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    int ran = 0;
    for (std::uint32_t seed = firstSeed; ran < total && failures < 5; ++seed) {
        const int count = std::min(length, total - ran);
        std::vector<Step> steps = generate(seed, count);
        Failure failure = replay(steps, options);
        ran += count;
        if (!failure)
            continue;
        ++failures;
        const int step = failure.step;
        const QString what = failure.what;
        const std::vector<Step> shrunk = shrink(steps, options, failure, 120000);
        ADD_FAILURE() << "seed " << seed << " (sequence of " << count << " steps), step " << step << " ("
                      << actName(steps[std::size_t(step)].act) << "): " << what.toStdString()
                      << "\nshortest failing sequence (" << shrunk.size() << " steps, "
                      << failure.what.toStdString() << "):\n"
                      << describe(shrunk).toStdString() << "\nwhich did:\n  "
                      << failure.trace.join(QStringLiteral("\n  ")).toStdString();
    }
    std::printf("%d steps in %.1f s (%.0f steps/s)\n", ran, clock.elapsed() / 1000.0,
                ran * 1000.0 / std::max<qint64>(1, clock.elapsed()));
}

namespace {

struct Regression {
    const char *name;
    std::vector<Step> steps;
};

void PrintTo(const Regression &r, std::ostream *os)
{
    *os << r.name;
}

class ShrunkSequences : public testing::TestWithParam<Regression>
{
};

std::string regressionName(const testing::TestParamInfo<Regression> &info)
{
    return info.param.name;
}

} // namespace

// Sequences that once failed, as the shrinking left them.
TEST_P(ShrunkSequences, NowKeepEveryCheck)
{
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
        // A paste merged with the letters typed just before it.
        Regression{"PasteAfterTypingIsItsOwnUndoStep",
                   {{Act::TypePolish, 1838911639u}, {Act::MenuItem, 3154735853u}, {Act::Copy, 3202191167u},
                    {Act::TypeAscii, 553981136u}, {Act::Shortcut, 2238194799u}}}),
    regressionName);
