// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The documents the benchmarks run on.
namespace BenchText {

// A page of typical markup with a head and a title near the top; the list
// item lines are indented. Lines end in LF.
QString markupLines(int lineCount);

} // namespace BenchText
