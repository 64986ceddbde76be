// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchSupport.h"

#include <QStringList>

// The text store for big pages against QTextDocument: a 64 MiB page loaded
// in chunks (time, peak memory and the bytes held, each in a process of its
// own), a key at the end of it and in the middle of a line of a million
// characters, and line lookups.
namespace StoreBench {

void run(BenchSupport::Table &table, const BenchSupport::Options &options);
// The child cases "store-load-ours" and "store-load-qt"; prints
// "ms peakKiB heldKiB".
int child(const QStringList &arguments);

} // namespace StoreBench
