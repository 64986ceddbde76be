// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a descriptor: a value, with the caption one character a byte.
#include "addins/AddinDescriptor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const AddinDescriptor d = AddinDescriptor::parse(bytes);
    if (d.caption.size() + d.dialogFile.size() + d.templateFile.size() > qsizetype(size))
        std::abort();
    if (d.menuCaption().size() < d.caption.size())
        std::abort();
    return 0;
}
