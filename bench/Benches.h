// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchSupport.h"

#include <QStringList>

// The benchmark's sections; each adds its rows to the table. The child
// cases run in a process of their own, so that each one's peak memory is
// its own.
namespace Benches {

void typing(BenchSupport::Table &table, const BenchSupport::Options &options);
void openSave(BenchSupport::Table &table, const BenchSupport::Options &options);
// The save alone: replaced, in place, and Qt's save file.
void save(BenchSupport::Table &table, const BenchSupport::Options &options);
void startUp(BenchSupport::Table &table, const BenchSupport::Options &options);
void find(BenchSupport::Table &table, const BenchSupport::Options &options);
void commands(BenchSupport::Table &table, const BenchSupport::Options &options);
// The character set guess over 64 MiB pages against their opening.
void charsetGuess(BenchSupport::Table &table, const BenchSupport::Options &options);
// Checking a page and typing with spelling on.
void tools(BenchSupport::Table &table, const BenchSupport::Options &options);
// The link check of a generated site of 2,000 pages (100 MB, three sets).
void links(BenchSupport::Table &table, const BenchSupport::Options &options);

// Searching a folder of 2,000 pages in mixed sets against grep -r.
void site(BenchSupport::Table &table, const BenchSupport::Options &options);

// Runs one child case named by arguments ("open-ours FILE", "start-bare");
// returns the process's exit code.
int child(const QStringList &arguments);

} // namespace Benches
