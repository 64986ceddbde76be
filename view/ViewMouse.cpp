// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewMouse.h"

#include "view/ViewCaret.h"
#include "view/TextView.h"
#include "view/ViewText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int AutoscrollInterval = 50;
constexpr int PrimaryDelay = 100;
// A wheel's notch, in the eighths of a degree of QWheelEvent::angleDelta.
constexpr int Notch = 120;

// A line with its break, as a triple click takes it: to the next line's
// start, the last line to its end.
ViewPosition lineEnd(const ViewText &text, int line)
{
    if (line + 1 < text.lineCount())
        return {line + 1, 0};
    return {line, text.lineLength(line)};
}

// A selection that grows from a first unit (a word or a line) towards the
// unit at the pointer: the caret stands at the end that moved.
struct Grown {
    ViewPosition from;
    ViewPosition to;
    ViewPosition caret;
};

Grown grow(ViewPosition firstFrom, ViewPosition firstTo, ViewPosition unitFrom, ViewPosition unitTo)
{
    if (unitFrom < firstFrom)
        return {unitFrom, firstTo, unitFrom};
    const ViewPosition to = std::max(firstTo, unitTo);
    return {firstFrom, to, to};
}

void scrollBy(QScrollBar *bar, qint64 steps)
{
    bar->setValue(int(std::clamp<qint64>(bar->value() + steps, bar->minimum(), bar->maximum())));
}

} // namespace

ViewMouse::ViewMouse(TextView *view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_autoscroll(this)
    , m_primary(this)
{
    QWidget *viewport = m_viewport;
    viewport->installEventFilter(this);
    // The keyboard's context menu comes to the view, the mouse's to the viewport.
    view->installEventFilter(this);
    viewport->setMouseTracking(true);
    viewport->setAcceptDrops(true);
    m_autoscroll.setInterval(AutoscrollInterval);
    connect(&m_autoscroll, &QTimer::timeout, this, &ViewMouse::autoscroll);
    m_primary.setSingleShot(true);
    m_primary.setInterval(PrimaryDelay);
    connect(&m_primary, &QTimer::timeout, this, &ViewMouse::offerPrimary);
}

bool ViewMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu)
        return contextMenu(static_cast<QContextMenuEvent *>(event));
    // Compared with the pointer kept: the view may be half destroyed here.
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return doubleClick(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent *>(event));
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return dragOver(static_cast<QDropEvent *>(event));
    case QEvent::DragLeave:
        dragLeft();
        return false;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent *>(event));
    case QEvent::Hide:
        endPress();
        return false;
    default:
        return false;
    }
}

bool ViewMouse::press(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        if (m_view->text())
            emit primaryPasteRequested(m_view->hitTest(point));
        return true;
    }
    if (event->button() != Qt::LeftButton || !m_view->text())
        return false;
    const bool triple = m_doubleTime && event->timestamp() - *m_doubleTime
                                            <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())
                        && (point - m_doublePoint).manhattanLength() < QApplication::startDragDistance();
    m_doubleTime.reset();
    m_point = point;
    const ViewPosition at = m_view->hitTest(point);
    if (triple || overGutter(point)) {
        startSelection(Unit::Line, {at.line, 0}, lineEnd(*m_view->text(), at.line),
                       lineEnd(*m_view->text(), at.line));
    } else if (event->modifiers() & Qt::ShiftModifier) {
        const ViewPosition from = anchor();
        startSelection(Unit::Character, from, from, at);
        select(from, at);
    } else if (insideSelection(characterAt(point))) {
        m_mayDrag = true;
        m_selecting = false;
        m_pressPoint = point;
        return true;
    } else {
        startSelection(Unit::Character, at, at, at);
    }
    clicked();
    return true;
}

bool ViewMouse::doubleClick(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return true;
    if (event->button() != Qt::LeftButton || !m_view->text())
        return false;
    const QPoint point = event->position().toPoint();
    m_doubleTime = event->timestamp();
    m_doublePoint = point;
    m_mayDrag = false;
    m_point = point;
    if (overGutter(point))
        return true;
    const ViewPosition at = characterAt(point);
    const auto [from, to] = ViewCaret::runInLine(m_view->text()->lineText(at.line), at.column);
    startSelection(Unit::Word, {at.line, from}, {at.line, to}, {at.line, to});
    clicked();
    return true;
}

bool ViewMouse::move(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        // A release that never came (the grab was taken) ends the drag here.
        endPress();
        showCursorFor(point);
        return false;
    }
    if (m_mayDrag) {
        if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
            startDrag();
        return true;
    }
    if (!m_selecting)
        return false;
    m_point = point;
    extendTo(point);
    if (autoscrollStep().isNull())
        m_autoscroll.stop();
    else if (!m_autoscroll.isActive())
        m_autoscroll.start();
    return true;
}

bool ViewMouse::release(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return true;
    if (event->button() != Qt::LeftButton)
        return false;
    m_autoscroll.stop();
    if (std::exchange(m_mayDrag, false)) {
        // A click inside the selection that dragged nothing.
        const ViewPosition at = m_view->hitTest(event->position().toPoint());
        select(at, at);
        clicked();
        return true;
    }
    if (std::exchange(m_selecting, false))
        offerPrimary();
    return true;
}

bool ViewMouse::wheel(QWheelEvent *event)
{
    event->accept();
    // The editor has no zoom.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    QPoint pixels = event->pixelDelta();
    QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ShiftModifier) {
        pixels = {pixels.x() + pixels.y(), 0};
        angle = {angle.x() + angle.y(), 0};
    }
    if (!pixels.isNull()) {
        // A touchpad's exact pixels; the vertical bar counts whole lines.
        scrollBy(m_view->horizontalScrollBar(), -pixels.x());
        m_pixelRest -= pixels.y();
        const int lines = m_pixelRest / m_view->lineHeight();
        m_pixelRest -= lines * m_view->lineHeight();
        scrollBy(m_view->verticalScrollBar(), lines);
    } else {
        // Kept in 1/120 of a step, so that a fine wheel's parts add up exactly.
        m_wheelRest -= angle * QApplication::wheelScrollLines();
        const QPoint steps(m_wheelRest.x() / Notch, m_wheelRest.y() / Notch);
        m_wheelRest -= steps * Notch;
        scrollBy(m_view->horizontalScrollBar(), qint64(steps.x()) * m_view->horizontalScrollBar()->singleStep());
        scrollBy(m_view->verticalScrollBar(), steps.y());
    }
    if (m_selecting)
        extendTo(m_point);
    return true;
}

bool ViewMouse::contextMenu(QContextMenuEvent *event)
{
    QMenu *menu = m_menuMaker ? m_menuMaker() : nullptr;
    if (!menu)
        return false;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Under the caret, kept inside the viewport when the caret is not.
        const QRectF caret = m_view->caretRect();
        const QWidget *viewport = m_view->viewport();
        const QPoint inside(int(std::clamp(caret.left(), 0.0, double(qMax(0, viewport->width() - 1)))),
                            int(std::clamp(caret.bottom(), 0.0, double(qMax(0, viewport->height() - 1)))));
        at = viewport->mapToGlobal(inside);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
    event->accept();
    return true;
}

bool ViewMouse::dragOver(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!m_view->text() || !data || !(m_dropFilter ? m_dropFilter(data) : data->hasText())) {
        dragLeft();
        return false;
    }
    const ViewPosition at = m_view->hitTest(event->position().toPoint());
    if (m_dropCaret != at) {
        m_dropCaret = at;
        m_view->viewport()->update();
    }
    if (m_dragging)
        event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    else
        event->acceptProposedAction();
    event->accept();
    return true;
}

bool ViewMouse::drop(QDropEvent *event)
{
    const bool taken = dragOver(event);
    dragLeft();
    if (!taken)
        return false;
    const ViewPosition at = m_view->hitTest(event->position().toPoint());
    const Qt::DropAction action = event->dropAction();
    if (m_dragging) {
        m_droppedHere = true;
        // Into its own selection the text would land where it is.
        const ViewPosition from = m_view->selectionFrom();
        const ViewPosition to = m_view->selectionTo();
        const bool onEdge = at == from || at == to;
        if ((from < at && at < to) || (onEdge && action == Qt::MoveAction)) {
            event->setDropAction(Qt::IgnoreAction);
            return true;
        }
    }
    emit dropRequested(at, event->mimeData(), action);
    return true;
}

void ViewMouse::dragLeft()
{
    if (!m_dropCaret)
        return;
    m_dropCaret.reset();
    m_view->viewport()->update();
}

void ViewMouse::paintDropCaret(QPainter &painter)
{
    if (m_dropCaret)
        painter.fillRect(m_view->columnRect(*m_dropCaret), m_view->palette().color(QPalette::Text));
}

void ViewMouse::endPress()
{
    m_autoscroll.stop();
    m_selecting = false;
    m_mayDrag = false;
}

void ViewMouse::startSelection(Unit unit, ViewPosition from, ViewPosition to, ViewPosition caret)
{
    m_unit = unit;
    m_firstFrom = from;
    m_firstTo = to;
    m_selecting = true;
    m_mayDrag = false;
    m_view->setCaret(caret);
    m_view->setSelection(from, to);
}

void ViewMouse::extendTo(QPoint point)
{
    const ViewPosition at = m_view->hitTest(point);
    ViewPosition unitFrom = at;
    ViewPosition unitTo = at;
    if (m_unit == Unit::Character) {
        select(m_firstFrom, at);
        return;
    }
    if (m_unit == Unit::Word) {
        const auto [from, to] = ViewCaret::runInLine(m_view->text()->lineText(at.line), at.column);
        unitFrom = {at.line, from};
        unitTo = {at.line, to};
    } else {
        unitFrom = {at.line, 0};
        unitTo = lineEnd(*m_view->text(), at.line);
    }
    const Grown grown = grow(m_firstFrom, m_firstTo, unitFrom, unitTo);
    m_view->setCaret(grown.caret);
    m_view->setSelection(grown.from, grown.to);
}

void ViewMouse::select(ViewPosition anchor, ViewPosition caret)
{
    m_view->setCaret(caret);
    m_view->setSelection(anchor, caret);
}

ViewPosition ViewMouse::anchor() const
{
    const ViewPosition caret = m_view->caret();
    const ViewPosition from = m_view->selectionFrom();
    const ViewPosition to = m_view->selectionTo();
    if (from < to && caret == from)
        return to;
    if (from < to && caret == to)
        return from;
    return caret;
}

ViewPosition ViewMouse::characterAt(QPoint point) const
{
    ViewPosition at = m_view->hitTest(point);
    if (at.column > 0 && point.x() < m_view->columnRect(at).x())
        --at.column;
    return at;
}

bool ViewMouse::insideSelection(ViewPosition at) const
{
    return m_view->selectionFrom() <= at && at < m_view->selectionTo();
}

bool ViewMouse::overGutter(QPoint point) const
{
    return point.x() < m_view->gutterWidth();
}

void ViewMouse::clicked()
{
    const ViewPosition caret = m_view->caret();
    emit m_view->caretClicked(caret.line, caret.column);
}

void ViewMouse::offerPrimarySoon()
{
    m_primary.start();
}

void ViewMouse::offerPrimary()
{
    m_primary.stop();
    const QString text = m_view->selectedText();
    if (!text.isEmpty())
        emit selectionForPrimary(text);
}

void ViewMouse::startDrag()
{
    m_mayDrag = false;
    const ViewPosition from = m_view->selectionFrom();
    const ViewPosition to = m_view->selectionTo();
    QMimeData *data = m_mimeMaker ? m_mimeMaker(from, to) : nullptr;
    if (!data) {
        data = new QMimeData;
        data->setText(m_view->selectedText());
    }
    QPointer<QDrag> drag = new QDrag(m_view->viewport());
    drag->setMimeData(data);
    m_dragging = true;
    m_droppedHere = false;
    // The view may be closed while the drag runs its own event loop.
    const QPointer<ViewMouse> alive(this);
    const Qt::DropAction done = m_dragRunner ? m_dragRunner(drag)
                                             : drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    if (drag)
        drag->deleteLater();
    if (!alive)
        return;
    m_dragging = false;
    if (done == Qt::MoveAction && !m_droppedHere)
        emit draggedAway(from, to);
}

QPoint ViewMouse::autoscrollStep() const
{
    const QWidget *viewport = m_view->viewport();
    const int lineHeight = m_view->lineHeight();
    const int left = m_view->gutterWidth();
    const int right = viewport->width();
    const int bottom = viewport->height();
    const QScrollBar *vertical = m_view->verticalScrollBar();
    const QScrollBar *horizontal = m_view->horizontalScrollBar();
    // Faster the farther the pointer is.
    int lines = 0;
    if (m_point.y() < 0 && vertical->value() > vertical->minimum())
        lines = -1 - (-m_point.y()) / lineHeight;
    else if (m_point.y() >= bottom && vertical->value() < vertical->maximum())
        lines = 1 + (m_point.y() - bottom) / lineHeight;
    int pixels = 0;
    const int step = horizontal->singleStep();
    if (m_point.x() < left && horizontal->value() > horizontal->minimum() && m_unit != Unit::Line)
        pixels = -step - (left - m_point.x());
    else if (m_point.x() >= right && horizontal->value() < horizontal->maximum())
        pixels = step + (m_point.x() - right);
    return {pixels, lines};
}

void ViewMouse::autoscroll()
{
    const QPoint step = autoscrollStep();
    if (step.isNull() || !m_selecting) {
        m_autoscroll.stop();
        return;
    }
    scrollBy(m_view->horizontalScrollBar(), step.x());
    scrollBy(m_view->verticalScrollBar(), step.y());
    extendTo(m_point);
}

void ViewMouse::showCursorFor(QPoint point)
{
    const bool gutter = overGutter(point);
    if (gutter == m_gutterCursor)
        return;
    m_gutterCursor = gutter;
    m_view->viewport()->setCursor(gutter ? Qt::ArrowCursor : Qt::IBeamCursor);
}
