#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/ProgramSetup.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer before any window (or display) is needed.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString answer = CommandLine::answer(arguments);
    if (!answer.isEmpty()) {
        std::fputs(answer.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QTranslator qtTranslator;
    ProgramSetup::prepare(qtTranslator);

    TForm1 form(app.arguments().mid(1));
    form.show();
    return app.exec();
}
