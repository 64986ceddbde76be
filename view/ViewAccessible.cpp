// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewAccessible.h"

#include "view/TextView.h"
#include "view/ViewText.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Words and sentences are looked for this far either side of an offset, so
// a long line costs what a short one does.
constexpr qsizetype BoundaryReach = 1000;
// A change's new text is sent up to this size; past it the reader is told
// where, not what (it asks again for what it shows).
constexpr qsizetype EventTextLimit = 65536;

QAccessibleInterface *viewFactory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<TextView *>(object))
        return new ViewAccessible(view);
    return nullptr;
}

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

void send(const std::unique_ptr<QAccessibleEvent> &event)
{
    if (event)
        QAccessible::updateAccessibility(event.get());
}

} // namespace

ViewAccessible::ViewAccessible(TextView *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

void ViewAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(viewFactory), true);
    Q_UNUSED(installed);
}

void ViewAccessible::caretMoved(TextView *view)
{
    if (QAccessible::isActive())
        send(caretEvent(view));
}

void ViewAccessible::linesChanged(TextView *view, int firstLine, int, int addedLines)
{
    if (QAccessible::isActive())
        send(linesEvent(view, firstLine, addedLines));
}

void ViewAccessible::lineEdited(TextView *view, int line, qsizetype column, qsizetype removed, qsizetype added)
{
    if (QAccessible::isActive())
        send(editEvent(view, line, column, removed, added));
}

std::unique_ptr<QAccessibleEvent> ViewAccessible::caretEvent(TextView *view)
{
    if (!view->text())
        return {};
    return std::make_unique<QAccessibleTextCursorEvent>(view, int(view->text()->offsetOf(view->caret())));
}

std::unique_ptr<QAccessibleEvent> ViewAccessible::linesEvent(TextView *view, int firstLine, int addedLines)
{
    const ViewText *text = view->text();
    if (!text)
        return {};
    // The old lines are gone: the reader learns the new ones and where.
    QString added;
    if (addedLines > 0) {
        const int last = firstLine + addedLines - 1;
        added = text->textBetween({firstLine, 0}, {last, text->lineLength(last)}, EventTextLimit).value_or(QString());
    }
    return std::make_unique<QAccessibleTextUpdateEvent>(view, int(text->positionOfLine(firstLine)), QString(), added);
}

std::unique_ptr<QAccessibleEvent> ViewAccessible::editEvent(TextView *view, int line, qsizetype column,
                                                            qsizetype removed, qsizetype added)
{
    const ViewText *text = view->text();
    if (!text || (removed == 0 && added == 0))
        return {};
    const int position = int(text->positionOfLine(line) + column);
    const QString inserted = text->lineText(line).mid(column, std::min(added, EventTextLimit));
    // The removed characters are gone; the reader needs their count.
    const QString gone(std::min(removed, EventTextLimit), QLatin1Char(' '));
    if (removed == 0)
        return std::make_unique<QAccessibleTextInsertEvent>(view, position, inserted);
    if (added == 0)
        return std::make_unique<QAccessibleTextRemoveEvent>(view, position, gone);
    return std::make_unique<QAccessibleTextUpdateEvent>(view, position, gone, inserted);
}

TextView *ViewAccessible::view() const
{
    return static_cast<TextView *>(widget());
}

void *ViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = view()->isReadOnly();
    state.editable = !view()->isReadOnly();
    return state;
}

QString ViewAccessible::text(QAccessible::Text type) const
{
    // The value would be the whole page: readers take it by the text interface.
    if (type == QAccessible::Value)
        return {};
    return QAccessibleWidget::text(type);
}

void ViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const ViewText *text = view()->text();
    if (selectionIndex != 0 || !text || !view()->hasSelection())
        return;
    *startOffset = int(text->offsetOf(view()->selectionFrom()));
    *endOffset = int(text->offsetOf(view()->selectionTo()));
}

int ViewAccessible::selectionCount() const
{
    return view()->hasSelection() ? 1 : 0;
}

void ViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->setSelection(view()->caret(), view()->caret());
}

void ViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const ViewText *text = view()->text();
    if (selectionIndex != 0 || !text)
        return;
    const ViewPosition from = text->positionAt(startOffset);
    const ViewPosition to = text->positionAt(endOffset);
    view()->setSelection(from, to);
    view()->setCaret(to);
}

int ViewAccessible::cursorPosition() const
{
    const ViewText *text = view()->text();
    return text ? int(text->offsetOf(view()->caret())) : 0;
}

void ViewAccessible::setCursorPosition(int position)
{
    const ViewText *text = view()->text();
    if (!text)
        return;
    const ViewPosition caret = text->positionAt(position);
    view()->setSelection(caret, caret);
    view()->setCaret(caret);
    view()->ensureCaretVisible();
}

QString ViewAccessible::text(int startOffset, int endOffset) const
{
    const ViewText *text = view()->text();
    if (!text || endOffset <= startOffset)
        return {};
    return text->textBetween(text->positionAt(startOffset), text->positionAt(endOffset), endOffset - startOffset)
        .value_or(QString());
}

std::pair<qsizetype, qsizetype> ViewAccessible::segment(qsizetype offset, QAccessible::TextBoundaryType type) const
{
    const ViewText *text = view()->text();
    const qsizetype count = text ? text->characterCount() : 0;
    offset = std::clamp<qsizetype>(offset, 0, count);
    if (!text || type == QAccessible::NoBoundary)
        return {0, count};
    const ViewPosition at = text->positionAt(offset);
    const qsizetype lineStart = offset - at.column;
    const QString line = text->lineText(at.line);
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        // A line with its break, as a reader reads on.
        return {lineStart, std::min(count, lineStart + line.size() + 1)};
    }
    if (at.column >= line.size())
        return {offset, std::min(count, offset + 1)};
    const qsizetype from = std::max<qsizetype>(0, at.column - BoundaryReach);
    const qsizetype to = std::min(line.size(), at.column + BoundaryReach);
    QTextBoundaryFinder finder(finderType(type), QStringView(line).sliced(from, to - from));
    finder.setPosition(at.column - from);
    qsizetype start = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
    if (start < 0)
        start = 0;
    finder.setPosition(start);
    qsizetype end = finder.toNextBoundary();
    if (end < 0)
        end = to - from;
    return {lineStart + from + start, lineStart + from + end};
}

QString ViewAccessible::answer(std::pair<qsizetype, qsizetype> stretch, int *startOffset, int *endOffset) const
{
    *startOffset = int(stretch.first);
    *endOffset = int(stretch.second);
    return text(*startOffset, *endOffset);
}

QString ViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    return answer(segment(offset, boundaryType), startOffset, endOffset);
}

QString ViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    const auto at = segment(offset, boundaryType);
    if (at.first == 0)
        return answer({0, 0}, startOffset, endOffset);
    return answer(segment(at.first - 1, boundaryType), startOffset, endOffset);
}

QString ViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const auto at = segment(offset, boundaryType);
    const qsizetype count = characterCount();
    if (at.second >= count)
        return answer({count, count}, startOffset, endOffset);
    return answer(segment(at.second, boundaryType), startOffset, endOffset);
}

int ViewAccessible::characterCount() const
{
    const ViewText *text = view()->text();
    return text ? int(text->characterCount()) : 0;
}

QRect ViewAccessible::characterRect(int offset) const
{
    const ViewText *text = view()->text();
    if (!text || text->lineCount() == 0)
        return {};
    const ViewPosition at = text->positionAt(offset);
    const QRectF left = view()->columnRect(at);
    const double width = at.column < text->lineLength(at.line)
                             ? view()->columnX(at.line, at.column + 1) - view()->columnX(at.line, at.column)
                             : QFontMetricsF(view()->font()).horizontalAdvance(QLatin1Char(' '));
    const QPointF topLeft = view()->viewport()->mapToGlobal(left.topLeft());
    return QRectF(topLeft, QSizeF(width, left.height())).toRect();
}

int ViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const ViewText *text = view()->text();
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!text || !view()->viewport()->rect().contains(local) || local.x() < view()->gutterWidth())
        return -1;
    ViewPosition at = view()->hitTest(local);
    // The character under the point, not the nearest edge between two.
    if (at.column > 0 && view()->columnRect(at).x() > local.x())
        --at.column;
    return int(text->offsetOf(at));
}

void ViewAccessible::scrollToSubstring(int startIndex, int)
{
    const ViewText *text = view()->text();
    if (!text)
        return;
    const ViewPosition at = text->positionAt(startIndex);
    const int first = view()->firstVisibleLine();
    const int rows = std::max(1, view()->fullyVisibleLines());
    if (at.line < first || at.line >= first + rows)
        view()->verticalScrollBar()->setValue(at.line - rows / 2);
    const double x = view()->columnRect(at).x();
    const int left = view()->gutterWidth();
    const int width = view()->viewport()->width() - left;
    if (x < left || x >= left + width) {
        QScrollBar *horizontal = view()->horizontalScrollBar();
        const double target = horizontal->value() + (x - left) - width / 4.0;
        horizontal->setValue(int(std::clamp(target, 0.0, double(horizontal->maximum()))));
    }
}

QString ViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
