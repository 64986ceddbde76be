// SPDX-License-Identifier: GPL-3.0-or-later
#include "Runaway.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of the guarded call in clock ticks, 0 while none runs.
std::atomic<Clock::rep> deadline{0};
std::atomic<const char *> guarded{nullptr};

void watch()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const Clock::rep due = deadline.load();
        if (due != 0 && Clock::now().time_since_epoch().count() > due) {
            std::fprintf(stderr, "runaway: %s ran past its time budget\n", guarded.load());
            std::abort();
        }
    }
}

void startWatching()
{
    static const bool started = [] {
        std::thread(watch).detach();
        return true;
    }();
    (void)started;
}

} // namespace

RunawayGuard::RunawayGuard(std::chrono::milliseconds budget, const char *what)
{
    startWatching();
    guarded.store(what);
    deadline.store((Clock::now() + budget).time_since_epoch().count());
}

RunawayGuard::~RunawayGuard()
{
    deadline.store(0);
}
