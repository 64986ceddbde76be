// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCaret.h"

#include "view/ViewText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A user's character longer than this is cut (a pile of combining marks).
constexpr qsizetype GraphemeWindow = 64;

enum class CharClass { Space, Punctuation, Word };

CharClass classOf(QChar c)
{
    if (c.isSpace())
        return CharClass::Space;
    const char16_t u = c.unicode();
    if (u < 0x80 && u != u'_' && (u > 0x20 && u < 0x7F) && !c.isLetterOrNumber())
        return CharClass::Punctuation;
    return CharClass::Word;
}

// A column that does not split a surrogate pair, moved toward the left.
qsizetype notInsidePair(QStringView line, qsizetype column)
{
    if (column > 0 && column < line.size() && line[column].isLowSurrogate() && line[column - 1].isHighSurrogate())
        return column - 1;
    return column;
}

} // namespace

namespace ViewCaret {

ViewPosition clamped(const ViewText &text, ViewPosition position)
{
    const int count = text.lineCount();
    if (count == 0)
        return {};
    position.line = std::clamp(position.line, 0, count - 1);
    position.column = std::clamp<qsizetype>(position.column, 0, text.lineLength(position.line));
    return position;
}

qsizetype nextGraphemeInLine(QStringView line, qsizetype column)
{
    if (column >= line.size())
        return line.size();
    const qsizetype end = std::min(line.size(), column + GraphemeWindow);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.mid(column, end - column));
    const qsizetype next = finder.toNextBoundary();
    if (next > 0)
        return column + next;
    return end == line.size() ? end : notInsidePair(line, end);
}

qsizetype previousGraphemeInLine(QStringView line, qsizetype column)
{
    column = std::min(column, line.size());
    if (column <= 0)
        return 0;
    const qsizetype start = notInsidePair(line, std::max<qsizetype>(0, column - GraphemeWindow));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.mid(start, column - start));
    finder.setPosition(column - start);
    const qsizetype previous = finder.toPreviousBoundary();
    return previous >= 0 ? start + previous : start;
}

qsizetype nextWordInLine(QStringView line, qsizetype column)
{
    const qsizetype size = line.size();
    if (column >= size)
        return size;
    const CharClass first = classOf(line[column]);
    if (first != CharClass::Space) {
        while (column < size && classOf(line[column]) == first)
            ++column;
    }
    while (column < size && classOf(line[column]) == CharClass::Space)
        ++column;
    return column;
}

qsizetype previousWordInLine(QStringView line, qsizetype column)
{
    column = std::min(column, line.size());
    while (column > 0 && classOf(line[column - 1]) == CharClass::Space)
        --column;
    if (column == 0)
        return 0;
    const CharClass run = classOf(line[column - 1]);
    while (column > 0 && classOf(line[column - 1]) == run)
        --column;
    return column;
}

ViewPosition nextCharacter(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    const QString line = text.lineText(position.line);
    if (position.column < line.size())
        return {position.line, nextGraphemeInLine(line, position.column)};
    return position.line + 1 < text.lineCount() ? ViewPosition{position.line + 1, 0} : position;
}

ViewPosition previousCharacter(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    if (position.column > 0)
        return {position.line, previousGraphemeInLine(text.lineText(position.line), position.column)};
    return position.line > 0 ? endOfLine(text, {position.line - 1, 0}) : position;
}

ViewPosition previousCodePoint(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    if (position.column == 0)
        return position.line > 0 ? endOfLine(text, {position.line - 1, 0}) : position;
    const QString line = text.lineText(position.line);
    qsizetype column = position.column - 1;
    if (column > 0 && line[column].isLowSurrogate() && line[column - 1].isHighSurrogate())
        --column;
    return {position.line, column};
}

std::pair<qsizetype, qsizetype> runInLine(QStringView line, qsizetype column)
{
    if (line.isEmpty())
        return {0, 0};
    column = std::clamp<qsizetype>(column, 0, line.size());
    if (column == line.size()
        || (column > 0 && classOf(line[column]) != CharClass::Word && classOf(line[column - 1]) == CharClass::Word))
        --column;
    const CharClass run = classOf(line[column]);
    qsizetype from = column;
    while (from > 0 && classOf(line[from - 1]) == run)
        --from;
    qsizetype to = column + 1;
    while (to < line.size() && classOf(line[to]) == run)
        ++to;
    return {from, to};
}

ViewPosition nextWord(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    const QString line = text.lineText(position.line);
    if (position.column < line.size())
        return {position.line, nextWordInLine(line, position.column)};
    return position.line + 1 < text.lineCount() ? ViewPosition{position.line + 1, 0} : position;
}

ViewPosition previousWord(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    if (position.column > 0)
        return {position.line, previousWordInLine(text.lineText(position.line), position.column)};
    return position.line > 0 ? endOfLine(text, {position.line - 1, 0}) : position;
}

ViewPosition startOfLine(const ViewText &text, ViewPosition position)
{
    return {clamped(text, position).line, 0};
}

ViewPosition endOfLine(const ViewText &text, ViewPosition position)
{
    position = clamped(text, position);
    return {position.line, text.lineCount() > 0 ? text.lineLength(position.line) : 0};
}

ViewPosition startOfDocument(const ViewText &)
{
    return {};
}

ViewPosition endOfDocument(const ViewText &text)
{
    return endOfLine(text, {text.lineCount() - 1, 0});
}

} // namespace ViewCaret
