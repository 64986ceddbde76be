// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class THTMLCodeEdit;

// The line numbers at the left of the editor, in the palette's quiet text
// colour. Only the lines on the screen are drawn, each time only the rows
// that changed; the document is never read. The caret's line is marked by
// the band across the text, so a caret move costs the gutter nothing.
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
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void updateWidth();
    // Takes the width for a text about to be loaded, before its lines are
    // laid out: a later change of the view's width would lay out every line.
    void prepareForLoad(int lines);
    void setDigits(int digits);
    void takeFont();
    int digitWidth() const;
    void makeTiles();
    void followView(const QRect &rect, int dy);
    void place();
    void linesChanged();
    bool shownLinesMoved() const;
    bool scrollsByLines() const;
    qreal topLineHeight() const;
    // Whether the last line, now or at the last paint, is in the view.
    bool endShown() const;
    void drawNumber(QPainter &painter, int number, int right, int top) const;

    THTMLCodeEdit &m_editor;
    // Kept from the start: while the editor is destroyed it cannot be asked.
    QWidget *m_viewport;
    int m_digits = 0;
    // What the last paint showed: the top line, the count of lines, the
    // height, and the top line's height (a new font changes it).
    int m_paintedTop = -1;
    int m_paintedCount = -1;
    int m_paintedHeight = -1;
    qreal m_paintedLineHeight = -1;
    // The ten digits, drawn in the font and the palette at this pixel ratio.
    std::array<QPixmap, 10> m_tiles;
    qreal m_tileRatio = 0;
    int m_tileWidth = 0;
};
