// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/TextScan.h"

#include <QString>
#include <QStringList>

// What a search or a replace across a folder of pages looks for and where:
// the options mean what they mean in the editor's Replace.
struct SiteQuery {
    QString folder; // absolute
    QStringList patterns = defaultPatterns(); // names, letter case ignored
    bool subfolders = true;
    QString text; // what to find
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    QString replacement; // for a replace only; "\0".."\9" stand for groups of an expression

    // "*.htm", "*.html", "*.shtml", "*.php".
    static QStringList defaultPatterns();
    // The names typed in one field ("*.htm *.html", also split at ";" and
    // ","); the default ones for a field left empty.
    static QStringList patternsFrom(const QString &typed);

    // The line search of the editor for this query, its expression compiled.
    TextScan::Query scanQuery() const;
    // An empty text, a text holding a line break or a faulty expression
    // finds nothing; error() says why in Polish (empty when it is valid).
    bool isValid() const { return error().isEmpty(); }
    QString error() const;
};
