// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/TextScan.h"

#include <concepts>

// Replacing matches of a search in a text (LineWalk) through the caller's
// edit, which gathers every replacement of one command into one undo step.
namespace TextReplace {

struct Result {
    int count = 0;
    // Where the range ends after the replacements (a position).
    int end = 0;
};

// Replaces every match that lies between the positions start and end (-1:
// the end of the text) with replacement, each through replace(position,
// length, text), which writes into lines. A replacement is never searched
// again.
template <LineWalk Lines, typename Replace>
    requires std::invocable<Replace &, int, int, const QString &>
Result replaceAll(const Lines &lines, const TextScan::Query &query, const QString &replacement, Replace &&replace,
                  int start = 0, int end = -1)
{
    Result result;
    int limit = end < 0 ? lines.positionCount() - 1 : end;
    for (int at = start;;) {
        const TextScan::Hit hit = TextScan::findNext(lines, query, at);
        if (!hit.found() || hit.position + hit.length > limit)
            break;
        const QString text = TextScan::replacementFor(query, hit, replacement);
        replace(hit.position, hit.length, text);
        limit += int(text.size()) - hit.length;
        at = hit.position + int(text.size());
        ++result.count;
    }
    result.end = limit;
    return result;
}

// Whether the text between the positions start and end is exactly one
// match of query; hit then holds it.
template <LineWalk Lines>
bool isMatch(const Lines &lines, const TextScan::Query &query, int start, int end, TextScan::Hit &hit)
{
    if (end <= start)
        return false;
    hit = TextScan::findNext(lines, query, start);
    return hit.position == start && hit.position + hit.length == end;
}

} // namespace TextReplace
