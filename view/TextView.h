// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/LineMeasure.h"
#include "view/PieceShapes.h"
#include "view/RangeList.h"
#include "view/ViewEdit.h"
#include "view/ViewKeys.h"
#include "view/ViewInput.h"
#include "view/ViewTypes.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

#include <vector>

class ReadOnlyFilter;
class ViewMouse;
class ViewText;

// A view of a text's lines that lays out and paints only what is on screen:
// the vertical scroll bar counts lines, the horizontal one pixels, and of a
// long line only the pieces on screen are shaped. It never wraps.
class TextView : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit TextView(QWidget *parent = nullptr);

    // The text is not owned; a view without one shows nothing.
    void setText(ViewText *text);
    ViewText *text() const { return m_text; }

    ViewPosition caret() const { return m_caret; }
    void setCaret(ViewPosition caret);
    void ensureCaretVisible();
    void setSelection(ViewPosition from, ViewPosition to);
    ViewPosition selectionFrom() const { return m_selectionFrom; }
    ViewPosition selectionTo() const { return m_selectionTo; }
    QString selectedText() const;
    // Typing replaces the next character; the caret is drawn as a block.
    bool overwriteMode() const { return m_overwrite; }
    void setOverwriteMode(bool overwrite);
    bool hasSelection() const { return m_selectionFrom < m_selectionTo; }
    // Read-only while loading: edits are refused, moves and selection work.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    double tabStopDistance() const { return m_tabDistance; }
    void setTabStopDistance(double distance);
    // The input method's composition shown at the caret, not in the text.
    const QString &preeditText() const { return m_input.preedit(); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // What the mouse does here, and what it reports (drops, the X11 selection).
    ViewMouse *mouse() const { return m_mouse; }
    void setCurrentLineColour(const QColor &colour);
    void setMarks(const QList<ViewRange> &marks);
    void setUnderlines(const QList<ViewRange> &underlines);
    void setColourRuns(ColourRuns runs);
    void setGutterShown(bool shown);

    // Geometry, in the viewport's coordinates unless said otherwise.
    int lineHeight() const { return m_measure.lineHeight(); }
    int gutterWidth() const;
    int firstVisibleLine() const;
    int fullyVisibleLines() const;
    // The x of a column from the line's start, exact across pieces.
    double columnX(int line, qsizetype column);
    QRectF columnRect(ViewPosition position);
    QRectF caretRect();
    ViewPosition hitTest(QPoint point);
    // The column nearest to x (from the line's start) in a line.
    ViewPosition columnAt(int line, double x);
    // The widest line measured so far, in pixels.
    double widestLine() const { return m_widest; }
    // The pieces shaped since the start: what painting and edits cost.
    qint64 shapedPieces() const { return m_shapes.shapedCount(); }

signals:
    // The mouse set the caret.
    void caretClicked(int line, qsizetype column);
    // A key asked for an edit; the owner applies it and sets the caret.
    void editRequested(const ViewEdit &edit);
    // Cut, Copy, Paste, Undo or Redo was pressed; the owner does it.
    void standardActionRequested(QKeySequence::StandardKey key);
    // The input method committed text in place of a range (often empty).
    void insertRequested(ViewRange replaced, const QString &text);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    struct LineTable {
        std::vector<LinePiece> pieces;
        double width = 0;
    };
    struct Visible {
        size_t first = 0;
        size_t last = 0; // one past
        qsizetype fromColumn = 0;
        qsizetype toColumn = 0;
    };

    void textChanged(int firstLine, int removedLines, int addedLines);
    void lineEdited(int line, qsizetype column, qsizetype removed, qsizetype added);
    void widen(double width);
    void fontChanged();
    void updateScrollBars();
    const LineTable &table(int line, const QString &text);
    size_t pieceAtColumn(const LineTable &table, qsizetype column) const;
    size_t pieceAtX(const LineTable &table, double x) const;
    double xInTable(const LineTable &table, const QString &text, qsizetype column);
    Visible visiblePieces(const LineTable &table) const;
    double scrollX() const;
    int textLeft() const { return gutterWidth(); }
    int textWidth() const;
    void paintLine(QPainter &painter, int line, int y);
    void paintRanges(QPainter &painter, const RangeList &ranges, int line, int y, const LineTable &table,
                     const QString &text, const Visible &visible, bool wavy);
    void paintPieces(QPainter &painter, int line, int y, const LineTable &table, const QString &text,
                     const Visible &visible);
    void paintGutter(QPainter &painter);
    void blink();
    void caretMoved();
    void paintComposingLine(QPainter &painter, int line, int y);
    QColor caretColour() const;

    QPointer<ViewText> m_text;
    LineMeasure m_measure;
    PieceShapes m_shapes;
    QCache<int, LineTable> m_tables;
    ViewPosition m_caret;
    ViewPosition m_selectionFrom;
    ViewPosition m_selectionTo;
    QColor m_lineColour;
    RangeList m_marks;
    RangeList m_underlines;
    ColourRuns m_colourRuns;
    double m_widest = 0;
    bool m_gutterShown = true;
    bool m_caretOn = true;
    QTimer m_blink;
    bool m_overwrite = false;
    ViewKeys m_keys;
    ViewInput m_input;
    // Made before the read-only filter, whose event filter then runs first.
    ViewMouse *m_mouse;
    ReadOnlyFilter *m_readOnlyFilter;
    double m_tabDistance;
    bool m_readOnly = false;
};
