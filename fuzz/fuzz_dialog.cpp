// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a dialog definition: a definition whose controls have valid,
// distinct names and bounded geometry, or an error on an existing line.
#include "addins/DialogDefinition.h"

#include "text/TextScan.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

// Feeds arbitrary bytes to the dialog parser and aborts once a result breaks a rule, which the
// fuzzer reports as a crash. A failed parse must give a message and a plausible line; a successful
// one must keep its sizes, number of controls and names within bounds.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool inRange(int v, int low)
{
    return v >= low && v <= DialogDefinition::MaxExtent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DialogParse parsed = DialogDefinition::parse(bytes);
    if (!parsed.definition) {
        check(!parsed.error.isEmpty());
        check(parsed.errorLine >= 2 && parsed.errorLine <= qsizetype(size) + 1);
        return 0;
    }
    const DialogDefinition &def = *parsed.definition;
    check(inRange(def.width, 0) && inRange(def.height, 0));
    check(def.controls.size() <= DialogDefinition::MaxControls);
    QSet<QString> names;
    for (const ControlDefinition &c : def.controls) {
        check(inRange(c.left, -DialogDefinition::MaxExtent) && inRange(c.top, -DialogDefinition::MaxExtent));
        check(inRange(c.width, 0) && inRange(c.height, 0));
        // Fails both for a named 'l' control and for a nameless one of another kind.
        check((c.kind == 'l') == c.name.isEmpty());
        if (c.kind == 'c')
            check(!c.items.isEmpty());
        if (!c.name.isEmpty()) {
            const QChar id = c.name.back();
            check(TextScan::isWordChar(id));
            check(id.unicode() < 128);
            // Names that differ only in letter case count as duplicates.
            const QString key = c.name.toLower();
            check(!names.contains(key));
            names.insert(key);
        }
    }
    return 0;
}
