// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewText.h"

#include <QStringList>

// The lines of a view held in a string list: for tests, the benchmark and
// small read-only texts.
class ListText : public ViewText
{
    Q_OBJECT

public:
    explicit ListText(QStringList lines = {}, QObject *parent = nullptr);

    int lineCount() const override;
    QString lineText(int line) const override;
    qsizetype lineLength(int line) const override;

    void setLines(QStringList lines);
    // Replaces removedLines lines from firstLine with lines.
    void replaceLines(int firstLine, int removedLines, const QStringList &lines);
    void insertInLine(int line, qsizetype column, const QString &text);
    // Replaces removed characters at column of the line with text.
    void replaceInLine(int line, qsizetype column, qsizetype removed, const QString &text);

private:
    QStringList m_lines;
};
