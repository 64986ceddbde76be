// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchSupport.h"

#include <QStringList>

// A generated 64 MiB page opened through PageLoad into a text store shown
// in a TextView, against a bare QPlainTextEdit's setPlainText of the same
// file: the time to the first screen of text, to the end, and the peak
// memory, each side in a process of its own; in ISO-8859-2 undeclared
// (read twice: decoded as UTF-8 until a byte shows it is none) and UTF-8.
namespace StoreLoadBench {

void run(BenchSupport::Table &table, const BenchSupport::Options &options);
// The child cases "storeload-ours FILE" and "storeload-bare FILE"; prints
// "firstMs endMs peakKiB".
int child(const QStringList &arguments);

} // namespace StoreLoadBench
