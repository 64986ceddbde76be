#include "app/ProgramSetup.h"

#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ProgramSetup::prepare(QTranslator &qtTranslator)
{
    QApplication::setApplicationName(QStringLiteral("HTML Veltrane"));
    // The toolkit's own buttons and dialogs speak Polish too.
    if (qtTranslator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QApplication::setStyle(new DeferredIconStyle);
}
