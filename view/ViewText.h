// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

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

signals:
    // From firstLine on, removedLines lines were replaced by addedLines
    // lines (1 and 1 for an edit inside one line).
    void changed(int firstLine, int removedLines, int addedLines);
    // Inside one line, removed characters at column became added ones: a
    // text that knows emits this in place of changed(line, 1, 1), so that
    // the view measures again only near the edit.
    void lineEdited(int line, qsizetype column, qsizetype removed, qsizetype added);
};
