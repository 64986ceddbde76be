// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/CommandLine.h"
#include "app/MainForm.h"
#include "startup/ProgramSetup.h"
#include "files/FilePath.h"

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

    // The document's name as its bytes: Qt's own list would spoil a name
    // that is not UTF-8. QApplication took its own options out of argv.
    QStringList documents;
    for (int i = 1; i < argc; ++i)
        documents << FilePath::fromBytes(QByteArray(argv[i]));
    TForm1 form(documents);
    form.show();
    return app.exec();
}
