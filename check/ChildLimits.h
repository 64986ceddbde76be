// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>

// The bounds the checking program sets on itself before it reads a page.
namespace ChildLimits {

// The library recurses once per nesting level, some 160 bytes a level: this
// stack holds more than a million levels, deeper than any page the library
// gets through within the editor's time limit (its time grows with the
// square of the depth: 200,000 levels take some 50 s).
constexpr std::size_t StackBytes = 256u * 1024 * 1024;

// Dies with its parent; writes no core file.
void tieToParent();
// The address space may grow by budget bytes beyond what the program holds
// now (its libraries, the stack above to come); false when the limit could
// not be set. Under AddressSanitizer, which reserves terabytes, nothing is
// limited.
bool limitMemory(qint64 budget);
// Runs work on a thread with a StackBytes stack and waits for it; false
// when no such thread could be made.
bool runOnBigStack(const std::function<void()> &work);

} // namespace ChildLimits
