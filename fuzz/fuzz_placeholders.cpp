// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a template filled from fields whose texts name each other:
// the passes end, and the indentation adds exactly its spaces.
#include "addins/AddinPlaceholders.h"
#include "addins/AddinLines.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int column = data[0] % 9;
    const QString text = AddinCodePage.decode(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const QString indented = AddinPlaceholders::indent(text, column);
    const qsizetype spaces = column > 1 ? column - 1 : 0;
    if (indented.size() != text.size() + text.count(u'\n') * spaces)
        std::abort();
    // Fields that hold placeholders of their own kind and of later ones.
    const auto field = [](QChar kind, QChar id) -> std::optional<QString> {
        if (id == u'A' || id == u'a')
            return QStringLiteral("\\") + kind + id + QStringLiteral("\\kB\\cC");
        if (id == u'B' || id == u'b')
            return QStringLiteral("\\eA\\nB");
        if (id == u'_')
            return QString();
        return std::nullopt;
    };
    const QString filled = AddinPlaceholders::fill(indented, field);
    // Each placeholder grows at most by the longest field text, once a pass.
    if (filled.size() > (indented.size() + 1) * 10000)
        std::abort();
    return 0;
}
