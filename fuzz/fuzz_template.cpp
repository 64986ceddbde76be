// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a template file: the joined text has no lone CR, keeps every
// byte of its lines and never starts with a line break.
#include "addins/AddinTemplate.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray text = AddinTemplate::parse(bytes);
    if (text.startsWith("\r\n") || text.contains('\x1a'))
        std::abort();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            std::abort();
    }
    // Each line break is one CR of the input, with or without its LF.
    if (text.count('\r') > bytes.count('\r'))
        std::abort();
    return 0;
}
