// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <ostream>

// A cell's six attributes in a failure message, in their TD order.
namespace TagMarkup {

inline void PrintTo(const TableCell &c, std::ostream *os)
{
    *os << '{';
    for (const QString *field : {&c.height, &c.width, &c.color, &c.background, &c.align, &c.valign})
        *os << '"' << field->toStdString() << (field == &c.valign ? "\"}" : "\", ");
}

} // namespace TagMarkup
