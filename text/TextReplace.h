// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/TextScan.h"

class QTextDocument;

// Replacing matches of a search in a document, every replacement of one
// command in one undo step.
namespace TextReplace {

struct Result {
    int count = 0;
    // Where the range ends after the replacements (Qt position).
    int end = 0;
};

// Replaces every match that lies between the Qt positions start and end
// (-1: the end of the text) with replacement, as one undo step. A
// replacement is never searched again.
Result replaceAll(QTextDocument &doc, const TextScan::Query &query, const QString &replacement, int start = 0,
                  int end = -1);

// Whether the text between the Qt positions start and end is exactly one
// match of query; hit then holds it.
bool isMatch(const QTextDocument &doc, const TextScan::Query &query, int start, int end, TextScan::Hit &hit);

} // namespace TextReplace
