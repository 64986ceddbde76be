// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a document come back byte for byte when written.

#include "RoundTrips.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

// Fontconfig keeps the patterns of the fallback fonts it finds for new
// characters until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // Fonts and the editor are set up once, before the leak check of the
    // first input would count them.
    RoundTrips::documentFault(QByteArrayLiteral("<P>\xb1</P>\r\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fault = RoundTrips::documentFault(bytes);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
