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
