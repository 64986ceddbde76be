// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why loading the add-ins stopped, with the file it concerns; the message
// the user sees is composed from it in one place.
struct AddinError {
    enum class Cause {
        NotRegularFile,
        NotOpened, // detail holds the system's words
        NotRead, // detail holds the system's words
        TooLarge, // limit holds the most a file may hold, in MB
        TooLargeInAll, // limit holds the most all files may hold, in MB
        Malformed, // line and detail say where and what
        TooManyControls, // limit holds the most all dialogs may hold
    };

    Cause cause = Cause::NotRead;
    QString path;
    QString detail;
    qsizetype line = 0;
    qint64 limit = 0;

    QString message() const;
};
