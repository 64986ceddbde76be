// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Checks a page with the HTML validation library in its diagnostics mode:
// the bytes go in as the document holds them, so that line and column
// numbers are the editor's, and only messages come out. Needs no window and
// runs on any thread.
namespace HtmlValidator {

struct Message {
    enum Level { Error, Warning };
    Level level = Warning;
    // 1-based, as the editor's lines and columns; 0 for the whole page.
    int line = 0;
    int column = 0;
    // The library's name of the message kind ("MISSING_ENDTAG_FOR").
    QString kind;
    // Polish where the program has a translation of the kind, else the
    // library's own text.
    QString text;
    bool operator==(const Message &) const = default;
};

struct Report {
    // Errors first, then warnings, each in the page's order; the first
    // ones only when validate was given a limit.
    QList<Message> messages;
    // Every message of the page, also those past the limit.
    int errors = 0;
    int warnings = 0;
    // Set when the library could not read the page at all.
    QString failure;
};

// Validates bytes, a page held in codePage, keeping the first maxMessages
// messages (a broken page can hold millions, which only the counts need).
Report validate(const QByteArray &bytes, CodePage codePage, qsizetype maxMessages = -1);

} // namespace HtmlValidator
