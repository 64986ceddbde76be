// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <optional>

// What a text view shows: its lines, without line breaks, and word of their
// changes. Narrow, so that the page's store and a plain list can both stand
// behind a view.
class ViewText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual int lineCount() const = 0;
    // The whole line; a store hands over a shared string, not a copy.
    virtual QString lineText(int line) const = 0;
    virtual qsizetype lineLength(int line) const { return lineText(line).size(); }
    // Places in the text as one flat string, each line break one character
    // (what accessibility counts in). These walk the lines; a store that
    // indexes its lines answers in O(log n).
    virtual qsizetype positionOfLine(int line) const
    {
        qsizetype position = 0;
        for (int i = 0, end = std::min(line, lineCount()); i < end; ++i)
            position += lineLength(i) + 1;
        return position;
    }
    // The line that holds position, clamped to the text.
    virtual int lineAtPosition(qsizetype position) const
    {
        const int count = lineCount();
        for (int line = 0; line < count; ++line) {
            position -= lineLength(line) + 1;
            if (position < 0)
                return line;
        }
        return std::max(0, count - 1);
    }
    qsizetype offsetOf(ViewPosition position) const { return positionOfLine(position.line) + position.column; }
    // The position of a flat offset, clamped to the text.
    ViewPosition positionAt(qsizetype offset) const
    {
        const int line = lineAtPosition(std::max<qsizetype>(0, offset));
        return {line, std::clamp<qsizetype>(offset - positionOfLine(line), 0, lineLength(line))};
    }
    // Every character and each break between lines.
    qsizetype characterCount() const
    {
        const int count = lineCount();
        return count == 0 ? 0 : positionOfLine(count - 1) + lineLength(count - 1);
    }
    // The text from one position to another, "\n" between lines; when it
    // would pass limit characters, nothing (so no caller builds a page by
    // mistake).
    std::optional<QString> textBetween(ViewPosition from, ViewPosition to, qsizetype limit) const
    {
        QString text;
        for (int line = from.line; line <= to.line && line < lineCount(); ++line) {
            const QString whole = lineText(line);
            const qsizetype start = line == from.line ? std::min(from.column, whole.size()) : 0;
            const qsizetype end = line == to.line ? std::clamp(to.column, start, whole.size()) : whole.size();
            if (text.size() + (end - start) > limit)
                return std::nullopt;
            text += QStringView(whole).sliced(start, end - start);
            if (line < to.line)
                text += QLatin1Char('\n');
        }
        return text;
    }

signals:
    // From firstLine on, removedLines lines were replaced by addedLines
    // lines (1 and 1 for an edit inside one line).
    void changed(int firstLine, int removedLines, int addedLines);
    // Inside one line, removed characters at column became added ones: a
    // text that knows emits this in place of changed(line, 1, 1), so that
    // the view measures again only near the edit.
    void lineEdited(int line, qsizetype column, qsizetype removed, qsizetype added);
};
