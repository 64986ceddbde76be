// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Ends the process, as a crash does, when one call runs longer than its
// budget: a fuzz target then keeps the input as it keeps a crash, and a
// test that replays the corpus fails instead of waiting for ever. One
// watching thread serves every guard, so a guard costs no thread.
class RunawayGuard
{
public:
    // what names the call in the message; it must outlive the guard.
    RunawayGuard(std::chrono::milliseconds budget, const char *what);
    ~RunawayGuard();

    RunawayGuard(const RunawayGuard &) = delete;
    RunawayGuard &operator=(const RunawayGuard &) = delete;
};
