// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListText.h"

#include <algorithm>

ListText::ListText(QStringList lines, QObject *parent)
    : ViewText(parent)
    , m_lines(std::move(lines))
{
}

int ListText::lineCount() const
{
    return int(m_lines.size());
}

QString ListText::lineText(int line) const
{
    return m_lines.value(line);
}

qsizetype ListText::lineLength(int line) const
{
    return line >= 0 && line < m_lines.size() ? m_lines.at(line).size() : 0;
}

void ListText::setLines(QStringList lines)
{
    const int removed = lineCount();
    m_lines = std::move(lines);
    emit changed(0, removed, lineCount());
}

void ListText::replaceLines(int firstLine, int removedLines, const QStringList &lines)
{
    firstLine = std::clamp(firstLine, 0, lineCount());
    removedLines = std::clamp(removedLines, 0, lineCount() - firstLine);
    m_lines.remove(firstLine, removedLines);
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_lines.insert(firstLine + i, lines.at(i));
    emit changed(firstLine, removedLines, int(lines.size()));
}

void ListText::insertInLine(int line, qsizetype column, const QString &text)
{
    replaceInLine(line, column, 0, text);
}

void ListText::replaceInLine(int line, qsizetype column, qsizetype removed, const QString &text)
{
    if (line < 0 || line >= lineCount())
        return;
    QString &target = m_lines[line];
    column = std::clamp<qsizetype>(column, 0, target.size());
    removed = std::clamp<qsizetype>(removed, 0, target.size() - column);
    target.replace(column, removed, text);
    emit lineEdited(line, column, removed, text.size());
}
