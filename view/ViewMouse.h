// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

class QContextMenuEvent;
class QDrag;
class QDropEvent;
class QMenu;
class QMimeData;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QWidget;
class TextView;

// The mouse in a text view, as QPlainTextEdit has it on Linux: clicks and
// drags that select (by words after a double click, by lines after a triple
// one or in the gutter), the drag and drop of the selection, the middle
// button's paste, the context menu, the wheel and the mouse cursor. It
// watches the view's events and reports what the user asks for; it never
// changes the text.
//
// The X11 selection: a selection the mouse made is offered with
// selectionForPrimary when the button is released (never while it drags);
// the keyboard's selecting moves call offerPrimarySoon. The owner puts the
// text into QClipboard::Selection; a selection set by the program is not
// offered, nor an empty one (the last one offered stays).
class ViewMouse : public QObject
{
    Q_OBJECT

public:
    // The mime data of a drag of [from, to); the drag owns it.
    using MimeMaker = std::function<QMimeData *(ViewPosition from, ViewPosition to)>;
    // The context menu; it is deleted when it closes.
    using MenuMaker = std::function<QMenu *()>;
    // Runs a drag and says what became of it: QDrag::exec unless a test
    // stands in (a drag cannot run offscreen).
    using DragRunner = std::function<Qt::DropAction(QDrag *drag)>;
    // Whether a drop of this data is taken by the view; others pass on to
    // the window (a dropped file is opened there, not pasted).
    using DropFilter = std::function<bool(const QMimeData *data)>;

    explicit ViewMouse(TextView *view);

    void setMimeMaker(MimeMaker make) { m_mimeMaker = std::move(make); }
    void setContextMenuMaker(MenuMaker make) { m_menuMaker = std::move(make); }
    void setDragRunner(DragRunner run) { m_dragRunner = std::move(run); }
    void setDropFilter(DropFilter filter) { m_dropFilter = std::move(filter); }

    // The selection's text, its lines joined by "\n", offered if not empty.
    void offerPrimary();
    // The same once the selection has stopped changing for a moment, so
    // that a held Shift+Down copies a big selection once, not at each line.
    void offerPrimarySoon();
    // Whether a drag of this view's selection is running: a drop then
    // moves or copies the view's own selection.
    bool draggingFromHere() const { return m_dragging; }
    // Where a drag over the view would drop, while it is over it.
    std::optional<ViewPosition> dropCaret() const { return m_dropCaret; }
    void paintDropCaret(QPainter &painter);

signals:
    // A drop at a place: Qt::MoveAction for the view's own selection
    // (moved, so the owner removes it from where it was; with Ctrl
    // Qt::CopyAction), else the action the drag proposed. A drop of the
    // own selection into itself is refused and not reported.
    void dropRequested(ViewPosition at, const QMimeData *data, Qt::DropAction action);
    // The view's selection [from, to) was moved into another widget or
    // program: the owner removes it.
    void draggedAway(ViewPosition from, ViewPosition to);
    // The middle button asks for the X11 selection's text at a place.
    void primaryPasteRequested(ViewPosition at);
    void selectionForPrimary(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Unit { Character, Word, Line };

    bool press(QMouseEvent *event);
    bool doubleClick(QMouseEvent *event);
    bool move(QMouseEvent *event);
    bool release(QMouseEvent *event);
    bool wheel(QWheelEvent *event);
    bool contextMenu(QContextMenuEvent *event);
    bool dragOver(QDropEvent *event);
    bool drop(QDropEvent *event);
    void dragLeft();
    void endPress();

    void startSelection(Unit unit, ViewPosition from, ViewPosition to, ViewPosition caret);
    void extendTo(QPoint point);
    void select(ViewPosition anchor, ViewPosition caret);
    ViewPosition anchor() const;
    ViewPosition characterAt(QPoint point) const;
    bool insideSelection(ViewPosition at) const;
    bool overGutter(QPoint point) const;
    void clicked();
    void startDrag();
    void autoscroll();
    // Lines and pixels to scroll while the pointer drags outside the text.
    QPoint autoscrollStep() const;
    void showCursorFor(QPoint point);

    TextView *m_view;
    QWidget *m_viewport;
    MimeMaker m_mimeMaker;
    MenuMaker m_menuMaker;
    DragRunner m_dragRunner;
    DropFilter m_dropFilter;

    // The press that selects: its unit, the first unit it took and where
    // the pointer is now.
    Unit m_unit = Unit::Character;
    bool m_selecting = false;
    ViewPosition m_firstFrom;
    ViewPosition m_firstTo;
    QPoint m_point;
    // A press inside the selection waits to see a drag or a click.
    bool m_mayDrag = false;
    QPoint m_pressPoint;
    // The last double click, for a triple one.
    std::optional<quint64> m_doubleTime;
    QPoint m_doublePoint;

    bool m_dragging = false;
    bool m_droppedHere = false;
    std::optional<ViewPosition> m_dropCaret;

    QTimer m_autoscroll;
    QTimer m_primary;
    QPoint m_wheelRest;
    int m_pixelRest = 0;
    bool m_gutterCursor = false;
};
