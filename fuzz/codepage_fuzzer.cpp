// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte survives the code page both ways, and any text made fit for
// the editor has a byte for each of its characters.

#include "RoundTrips.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fault = RoundTrips::codePageFault(bytes);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
