// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ClickUnits.h"

#include "text/TextScan.h"
#include "view/ViewText.h"

#include <algorithm>

namespace {

enum class Kind { Word, Blank, Other };

Kind kindOf(QChar c)
{
    if (TextScan::isWordChar(c))
        return Kind::Word;
    if (c == u' ' || c == u'\t')
        return Kind::Blank;
    return Kind::Other;
}

} // namespace

namespace ClickUnits {

Span wordAt(QStringView line, qsizetype column)
{
    if (line.isEmpty())
        return {};
    column = std::clamp<qsizetype>(column, 0, line.size());
    if (column == line.size() || (column > 0 && kindOf(line[column]) != Kind::Word
                                  && kindOf(line[column - 1]) == Kind::Word))
        --column;
    const Kind kind = kindOf(line[column]);
    if (kind == Kind::Other) {
        if (line[column].isLowSurrogate() && column > 0 && line[column - 1].isHighSurrogate())
            return {column - 1, column + 1};
        const bool pair = line[column].isHighSurrogate() && column + 1 < line.size()
                          && line[column + 1].isLowSurrogate();
        return {column, column + (pair ? 2 : 1)};
    }
    qsizetype from = column;
    while (from > 0 && kindOf(line[from - 1]) == kind)
        --from;
    qsizetype to = column + 1;
    while (to < line.size() && kindOf(line[to]) == kind)
        ++to;
    return {from, to};
}

ViewPosition lineEnd(const ViewText &text, int line)
{
    if (line + 1 < text.lineCount())
        return {line + 1, 0};
    return {line, text.lineLength(line)};
}

Grown grow(ViewPosition firstFrom, ViewPosition firstTo, ViewPosition unitFrom, ViewPosition unitTo)
{
    if (unitFrom < firstFrom)
        return {unitFrom, firstTo, unitFrom};
    const ViewPosition to = std::max(firstTo, unitTo);
    return {firstFrom, to, to};
}

} // namespace ClickUnits
