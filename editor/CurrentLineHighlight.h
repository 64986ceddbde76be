// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QPaintEvent;
class QWidget;
class THTMLCodeEdit;

// A quiet band under the caret's line, across the view, blended from the
// palette's base and highlight colours so that it reads on light and dark
// themes. It paints the view's background itself, band included, so that a
// typed letter costs no painter more than without it; a caret move repaints
// only the old and the new line.
class CurrentLineHighlight : public QObject
{
    Q_OBJECT
public:
    explicit CurrentLineHighlight(THTMLCodeEdit &editor);
    ~CurrentLineHighlight() override;

    // The band's colour in the editor's palette now.
    QColor colour() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool caretLineMoved() const;
    // The caret's line now, noting the line and the top line it stands for.
    QRect takeCaretLine();
    void followCaret();
    void followView(const QRect &rect, int dy);
    void paintBackground(const QPaintEvent &e);

    THTMLCodeEdit &m_editor;
    // Kept from the start: while the editor is destroyed it cannot be asked.
    QPointer<QWidget> m_viewport;
    QRect m_shown;
    // Where m_shown was taken: the caret's line and the view's top line.
    int m_shownLine = -1;
    int m_shownTop = -1;
};
