// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>

class QPlainTextEdit;

// A quiet band under the caret's line, across the view, blended from the
// palette's base and highlight colours so that it reads on light and dark
// themes. Painted before the text on the editor's view; a caret move
// repaints only the old and the new line.
class CurrentLineHighlight : public QObject
{
    Q_OBJECT
public:
    explicit CurrentLineHighlight(QPlainTextEdit &editor);

    // The band's colour in the editor's palette now.
    QColor colour() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QRect caretLine() const;
    void followCaret();

    QPlainTextEdit &m_editor;
    QRect m_shown;
};
