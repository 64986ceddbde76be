// SPDX-License-Identifier: GPL-3.0-or-later
// "Zamknij znacznik" on any bytes with any caret writes the end tag that
// the element scanner finds, in one undo step, and never runs away: a call
// past its time budget aborts, so libFuzzer keeps the input as a crash.

#include "CloseTagRun.h"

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
    // The editor and its fonts are set up once, before the leak check of
    // the first input would count them.
    CloseTagRun::fault(QByteArray("\0\0\0\0\0<P>\xb1", 9), std::chrono::seconds(60));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fault = CloseTagRun::fault(input, std::chrono::seconds(2));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
