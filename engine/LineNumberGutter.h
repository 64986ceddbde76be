// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class THTMLCodeEdit;

// The line numbers at the left of the editor, in the palette's quiet text
// colour (the caret's line in the text colour). Only the lines on the
// screen are drawn, each time only the part of the view that changed; the
// document is never read.
class LineNumberGutter : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberGutter(THTMLCodeEdit &editor);

    // The width the numbers of the document's lines need.
    int neededWidth() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void updateWidth();
    // Takes the width for a text about to be loaded, before its lines are
    // laid out: a later change of the view's width would lay out every line.
    void prepareForLoad(int lines);
    void setDigits(int digits);
    void followView(const QRect &rect, int dy);
    void place();
    void followCaret();
    void linesChanged();
    bool shownLinesMoved() const;

    THTMLCodeEdit &m_editor;
    // Kept from the start: while the editor is destroyed it cannot be asked.
    QWidget *m_viewport;
    int m_digits = 0;
    int m_caretLine = -1;
    QRect m_caretBand;
    // What the last paint showed: the top line, the count of lines, the height.
    int m_paintedTop = -1;
    int m_paintedCount = -1;
    int m_paintedHeight = -1;
};
