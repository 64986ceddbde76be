// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/ProgramSetup.h"

#include "prompts/UserPrompts.h"
#include "startup/DeferredIconStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>

void ProgramSetup::prepare(QTranslator &qtTranslator)
{
    QApplication::setApplicationName(UserPrompts::applicationTitle());
    // The toolkit's own buttons and dialogs speak Polish too.
    if (qtTranslator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QApplication::setStyle(new DeferredIconStyle);
    // The raster engine hands every fill taller than about a hundred rows,
    // such as the always-shown scroll bars, to the global thread pool, one
    // thread a core. Starting and waking them for a bar 15 pixels wide costs
    // more than the fill itself (a quarter of the time to the first window on
    // two cores); nothing else here uses the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Its one thread starts now, while the window is built, rather than in
    // the middle of the first paint, which waited about 0.7 ms for it.
    QThreadPool::globalInstance()->start([] {});
}
