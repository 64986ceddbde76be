// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a picture's header give a size within its bounds or a
// fault; the same bytes as an IMG tag's text give edits within the tag.

#include "PictureRun.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fault = PictureRun::fault(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
