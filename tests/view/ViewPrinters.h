// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <ostream>

// Readable failure messages for positions: line:column.
inline void PrintTo(const ViewPosition &position, std::ostream *out)
{
    *out << position.line << ':' << position.column;
}
