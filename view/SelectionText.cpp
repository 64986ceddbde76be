// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/SelectionText.h"

#include "view/ViewCaret.h"
#include "view/ViewText.h"

#include <algorithm>

QString selectedText(const ViewText &text, ViewPosition from, ViewPosition to)
{
    from = ViewCaret::clamped(text, from);
    to = ViewCaret::clamped(text, to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return text.lineText(from.line).mid(from.column, to.column - from.column);
    qsizetype size = text.lineLength(from.line) - from.column + to.column;
    for (int line = from.line + 1; line <= to.line; ++line)
        size += 1 + (line < to.line ? text.lineLength(line) : 0);
    QString result;
    result.reserve(size);
    result += QStringView(text.lineText(from.line)).mid(from.column);
    for (int line = from.line + 1; line < to.line; ++line) {
        result += u'\n';
        result += text.lineText(line);
    }
    result += u'\n';
    result += QStringView(text.lineText(to.line)).left(to.column);
    return result;
}
