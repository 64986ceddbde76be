// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextView.h"

#include "view/SelectionText.h"
#include "view/ViewCaret.h"
#include "view/ReadOnlyFilter.h"
#include "view/ViewAccessible.h"
#include "view/ViewMouse.h"
#include "view/ViewText.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QInputMethod>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLine>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// As the editor's QPlainTextEdit: Qt's default tab stop distance.
constexpr double TabDistance = 80;
constexpr int GutterPadding = 4;
constexpr int CaretWidth = 1;
// Line tables are kept by their pieces' count: room for a few 16 MiB lines.
constexpr int TableCapacity = 200000;

} // namespace

TextView::TextView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_measure(font(), TabDistance)
    , m_tables(TableCapacity)
    , m_blink(this)
    , m_keys(*this)
    , m_mouse(new ViewMouse(this))
    , m_readOnlyFilter(new ReadOnlyFilter(this))
    , m_tabDistance(TabDistance)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    ViewAccessible::install();
    m_shapes.setFont(font());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    m_blink.setInterval(flash > 0 ? flash / 2 : 500);
    connect(&m_blink, &QTimer::timeout, this, &TextView::blink);
    if (flash > 0)
        m_blink.start();
    updateScrollBars();
}

void TextView::setText(ViewText *text)
{
    if (m_text)
        disconnect(m_text, nullptr, this, nullptr);
    m_text = text;
    if (m_text) {
        connect(m_text, &ViewText::changed, this, &TextView::textChanged);
        connect(m_text, &ViewText::lineEdited, this, &TextView::lineEdited);
    }
    m_tables.clear();
    m_widest = 0;
    m_caret = {};
    m_selectionFrom = m_selectionTo = {};
    m_input.clearPreedit();
    updateScrollBars();
    viewport()->update();
}

void TextView::setCaret(ViewPosition caret)
{
    const int count = m_text ? m_text->lineCount() : 0;
    caret.line = std::clamp(caret.line, 0, qMax(0, count - 1));
    caret.column = std::clamp<qsizetype>(caret.column, 0, count > 0 ? m_text->lineLength(caret.line) : 0);
    const bool moved = caret != m_caret;
    m_caret = caret;
    if (moved)
        caretMoved();
    m_caretOn = true;
    viewport()->update();
}

void TextView::ensureCaretVisible()
{
    const int first = firstVisibleLine();
    const int rows = qMax(1, fullyVisibleLines());
    if (m_caret.line < first)
        verticalScrollBar()->setValue(m_caret.line);
    else if (m_caret.line >= first + rows)
        verticalScrollBar()->setValue(m_caret.line - rows + 1);
    const double x = columnX(m_caret.line, m_caret.column);
    updateScrollBars();
    const double left = scrollX();
    const double width = textWidth();
    double target = left;
    if (x < left)
        target = x - width / 4;
    else if (x + CaretWidth > left + width)
        target = x + CaretWidth - width + width / 4;
    horizontalScrollBar()->setValue(int(std::clamp(std::ceil(target), 0.0, double(INT_MAX))));
}

void TextView::setSelection(ViewPosition from, ViewPosition to)
{
    m_selectionFrom = std::min(from, to);
    m_selectionTo = std::max(from, to);
    viewport()->update();
}

QString TextView::selectedText() const
{
    return m_text ? ::selectedText(*m_text, m_selectionFrom, m_selectionTo) : QString();
}

void TextView::setOverwriteMode(bool overwrite)
{
    m_overwrite = overwrite;
    m_caretOn = true;
    viewport()->update();
}

void TextView::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    m_readOnlyFilter->setOn(readOnly);
    // As QPlainTextEdit: a read-only view takes no input method.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    if (readOnly)
        m_input.clearPreedit();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImReadOnly);
    QAccessible::State changed;
    changed.readOnly = changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    viewport()->update();
}

void TextView::setTabStopDistance(double distance)
{
    if (distance <= 0 || distance == m_tabDistance)
        return;
    m_tabDistance = distance;
    fontChanged();
}

void TextView::setCurrentLineColour(const QColor &colour)
{
    m_lineColour = colour;
    viewport()->update();
}

void TextView::setMarks(const QList<ViewRange> &marks)
{
    m_marks = RangeList(marks);
    viewport()->update();
}

void TextView::setUnderlines(const QList<ViewRange> &underlines)
{
    m_underlines = RangeList(underlines);
    viewport()->update();
}

void TextView::setColourRuns(ColourRuns runs)
{
    m_colourRuns = std::move(runs);
    viewport()->update();
}

void TextView::setGutterShown(bool shown)
{
    m_gutterShown = shown;
    updateScrollBars();
    viewport()->update();
}

int TextView::gutterWidth() const
{
    if (!m_gutterShown)
        return 0;
    int digits = 1;
    for (int count = m_text ? m_text->lineCount() : 0; count >= 10; count /= 10)
        ++digits;
    return int(std::ceil(digits * m_measure.advance())) + 2 * GutterPadding;
}

int TextView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int TextView::fullyVisibleLines() const
{
    return viewport()->height() / lineHeight();
}

int TextView::textWidth() const
{
    return qMax(0, viewport()->width() - textLeft());
}

double TextView::scrollX() const
{
    return horizontalScrollBar()->value();
}

double TextView::columnX(int line, qsizetype column)
{
    if (!m_text || line < 0 || line >= m_text->lineCount())
        return 0;
    const QString text = m_text->lineText(line);
    return xInTable(table(line, text), text, column);
}

QRectF TextView::columnRect(ViewPosition position)
{
    const double x = textLeft() + columnX(position.line, position.column) - scrollX();
    const double y = double(position.line - firstVisibleLine()) * lineHeight();
    return QRectF(x, y, CaretWidth, lineHeight());
}

QRectF TextView::caretRect()
{
    QRectF rect = columnRect(m_caret);
    if (m_overwrite && m_text) {
        // A block over the character the next key replaces.
        const bool atEnd = m_caret.column >= m_text->lineLength(m_caret.line);
        const double width = atEnd ? m_measure.advance()
                                   : columnX(m_caret.line, ViewCaret::nextCharacter(*m_text, m_caret).column)
                                         - columnX(m_caret.line, m_caret.column);
        rect.setWidth(std::max(double(CaretWidth), width));
    }
    return rect;
}

ViewPosition TextView::hitTest(QPoint point)
{
    if (!m_text || m_text->lineCount() == 0)
        return {};
    const int row = point.y() < 0 ? -1 : point.y() / lineHeight();
    const int line = std::clamp(firstVisibleLine() + row, 0, m_text->lineCount() - 1);
    return columnAt(line, scrollX() + point.x() - textLeft());
}

ViewPosition TextView::columnAt(int line, double x)
{
    if (!m_text || m_text->lineCount() == 0)
        return {};
    line = std::clamp(line, 0, m_text->lineCount() - 1);
    const QString text = m_text->lineText(line);
    const LineTable &lineTable = table(line, text);
    if (lineTable.pieces.empty() || x <= 0)
        return {line, 0};
    if (x >= lineTable.width)
        return {line, text.size()};
    const LinePiece &piece = lineTable.pieces[pieceAtX(lineTable, x)];
    const double inside = x - piece.x;
    if (piece.tab)
        return {line, inside * 2 < piece.width ? piece.start : piece.end()};
    if (piece.simple)
        return {line, piece.start + std::min(piece.length, qsizetype(std::lround(inside / m_measure.advance())))};
    const QTextLayout &layout = m_shapes.layout(text.mid(piece.start, piece.length));
    return {line, piece.start + layout.lineAt(0).xToCursor(inside)};
}

void TextView::textChanged(int firstLine, int removedLines, int addedLines)
{
    const QList<int> lines = m_tables.keys();
    for (int line : lines) {
        if (line >= firstLine && (removedLines != addedLines || line < firstLine + removedLines))
            m_tables.remove(line);
    }
    if (m_text && m_caret.line >= m_text->lineCount())
        setCaret(m_caret);
    ViewAccessible::linesChanged(this, firstLine, removedLines, addedLines);
    updateScrollBars();
    viewport()->update();
}

void TextView::lineEdited(int line, qsizetype column, qsizetype removed, qsizetype added)
{
    if (LineTable *known = m_tables.object(line)) {
        m_measure.edit(known->pieces, m_text->lineText(line), column, removed, added);
        known->width = known->pieces.empty() ? 0 : known->pieces.back().x + known->pieces.back().width;
        widen(known->width);
    }
    if (m_caret.line == line && m_caret.column > m_text->lineLength(line))
        setCaret(m_caret);
    ViewAccessible::lineEdited(this, line, column, removed, added);
    viewport()->update();
}

void TextView::widen(double width)
{
    if (width <= m_widest)
        return;
    m_widest = width;
    // The range grows after this paint, not inside it.
    QTimer::singleShot(0, this, &TextView::updateScrollBars);
}

void TextView::fontChanged()
{
    m_measure = LineMeasure(font(), m_tabDistance);
    m_shapes.setFont(font());
    m_tables.clear();
    m_widest = 0;
    updateScrollBars();
    viewport()->update();
}

void TextView::updateScrollBars()
{
    const int count = m_text ? m_text->lineCount() : 0;
    const int rows = qMax(1, fullyVisibleLines());
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, qMax(0, count - rows));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);
    QScrollBar *horizontal = horizontalScrollBar();
    const double overflow = std::ceil(m_widest) + CaretWidth - textWidth();
    horizontal->setRange(0, int(std::clamp(overflow, 0.0, double(INT_MAX))));
    horizontal->setPageStep(qMax(1, textWidth()));
    horizontal->setSingleStep(qMax(1, int(std::ceil(m_measure.advance() * 4))));
}

const TextView::LineTable &TextView::table(int line, const QString &text)
{
    if (LineTable *known = m_tables.object(line))
        return *known;
    auto *made = new LineTable;
    made->pieces = m_measure.pieces(text);
    made->width = made->pieces.empty() ? 0 : made->pieces.back().x + made->pieces.back().width;
    widen(made->width);
    // The cost is capped at the capacity, so even the longest line stays.
    m_tables.insert(line, made, int(std::min<size_t>(made->pieces.size() + 1, TableCapacity)));
    return *m_tables.object(line);
}

size_t TextView::pieceAtColumn(const LineTable &table, qsizetype column) const
{
    const auto after = std::upper_bound(table.pieces.begin(), table.pieces.end(), column,
                                        [](qsizetype c, const LinePiece &p) { return c < p.start; });
    return size_t(std::max<std::ptrdiff_t>(0, (after - table.pieces.begin()) - 1));
}

size_t TextView::pieceAtX(const LineTable &table, double x) const
{
    const auto after = std::upper_bound(table.pieces.begin(), table.pieces.end(), x,
                                        [](double value, const LinePiece &p) { return value < p.x; });
    return size_t(std::max<std::ptrdiff_t>(0, (after - table.pieces.begin()) - 1));
}

double TextView::xInTable(const LineTable &table, const QString &text, qsizetype column)
{
    if (table.pieces.empty() || column <= 0)
        return 0;
    if (column >= text.size())
        return table.width;
    const LinePiece &piece = table.pieces[pieceAtColumn(table, column)];
    const qsizetype inside = column - piece.start;
    if (inside == 0)
        return piece.x;
    if (piece.tab)
        return piece.x + piece.width;
    if (piece.simple)
        return piece.x + double(inside) * m_measure.advance();
    const QTextLayout &layout = m_shapes.layout(text.mid(piece.start, piece.length));
    return piece.x + layout.lineAt(0).cursorToX(int(inside));
}

TextView::Visible TextView::visiblePieces(const LineTable &table) const
{
    Visible visible;
    const double left = scrollX();
    const double right = left + textWidth();
    if (table.pieces.empty() || left >= table.width)
        return visible;
    visible.first = pieceAtX(table, left);
    visible.last = pieceAtX(table, right) + 1;
    visible.last = std::min(visible.last, table.pieces.size());
    visible.fromColumn = table.pieces[visible.first].start;
    visible.toColumn = table.pieces[visible.last - 1].end();
    return visible;
}

void TextView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (m_text) {
        const int count = m_text->lineCount();
        const int rows = viewport()->height() / lineHeight() + 1;
        painter.setClipRect(QRect(textLeft(), 0, textWidth(), viewport()->height()));
        for (int row = 0, line = firstVisibleLine(); row < rows && line < count; ++row, ++line)
            if (line == m_caret.line && m_input.hasPreedit())
                paintComposingLine(painter, line, row * lineHeight());
            else
                paintLine(painter, line, row * lineHeight());
        const QRectF caret = caretRect();
        if (m_caretOn && !m_input.hasPreedit() && caret.intersects(QRectF(viewport()->rect()))) {
            // Inverted, so that the character under a block caret shows.
            if (m_overwrite)
                painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(caret, m_overwrite ? QColor(Qt::white) : caretColour());
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        m_mouse->paintDropCaret(painter);
        painter.setClipping(false);
    }
    paintGutter(painter);
}

void TextView::paintLine(QPainter &painter, int line, int y)
{
    if (line == m_caret.line && m_lineColour.isValid())
        painter.fillRect(QRect(textLeft(), y, textWidth(), lineHeight()), m_lineColour);
    const QString text = m_text->lineText(line);
    const LineTable &lineTable = table(line, text);
    const Visible visible = visiblePieces(lineTable);
    if (visible.first == visible.last)
        return;
    paintRanges(painter, m_marks, line, y, lineTable, text, visible, false);
    if (m_selectionFrom < m_selectionTo) {
        const RangeList selection({{m_selectionFrom, m_selectionTo, palette().color(QPalette::Highlight)}});
        paintRanges(painter, selection, line, y, lineTable, text, visible, false);
    }
    paintPieces(painter, line, y, lineTable, text, visible);
    paintRanges(painter, m_underlines, line, y, lineTable, text, visible, true);
}

void TextView::paintRanges(QPainter &painter, const RangeList &ranges, int line, int y,
                           const LineTable &table, const QString &text, const Visible &visible, bool wavy)
{
    const auto [first, last] = ranges.span(line, line);
    for (qsizetype i = first; i < last; ++i) {
        const ViewRange &range = ranges.ranges().at(i);
        if (range.from.line > line || range.to.line < line)
            continue;
        const qsizetype from = std::max(range.from.line == line ? range.from.column : 0, visible.fromColumn);
        const qsizetype to = std::min(range.to.line == line ? range.to.column : text.size(), visible.toColumn);
        if (from >= to)
            continue;
        const double left = textLeft() + xInTable(table, text, from) - scrollX();
        const double right = textLeft() + xInTable(table, text, to) - scrollX();
        if (!wavy) {
            painter.fillRect(QRectF(left, y, right - left, lineHeight()), range.colour);
            continue;
        }
        // A wave of two-pixel steps just under the baseline.
        const double base = y + std::min(m_measure.ascent() + 2, double(lineHeight()) - 1.5);
        QPainterPath wave(QPointF(left, base));
        bool up = true;
        for (double x = left + 2; x <= right; x += 2, up = !up)
            wave.lineTo(x, up ? base - 1.5 : base);
        painter.save();
        painter.setPen(QPen(range.colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wave);
        painter.restore();
    }
}

void TextView::paintPieces(QPainter &painter, int line, int y, const LineTable &table, const QString &text,
                           const Visible &visible)
{
    const QList<ColourRun> runs = m_colourRuns ? m_colourRuns(line, visible.fromColumn, visible.toColumn)
                                               : QList<ColourRun>();
    const QRgb plain = palette().color(QPalette::Text).rgba();
    const QRgb selected = palette().color(QPalette::HighlightedText).rgba();
    const qsizetype selectedFrom = m_selectionFrom.line < line ? 0
                                   : m_selectionFrom.line == line ? m_selectionFrom.column : text.size();
    const qsizetype selectedTo = m_selectionTo.line > line ? text.size()
                                 : m_selectionTo.line == line ? m_selectionTo.column : 0;
    std::vector<QRgb> colours;
    for (size_t i = visible.first; i < visible.last; ++i) {
        const LinePiece &piece = table.pieces[i];
        if (piece.tab)
            continue;
        colours.assign(size_t(piece.length), plain);
        const auto paint = [&](qsizetype from, qsizetype to, QRgb colour) {
            for (qsizetype c = std::max(from, piece.start); c < std::min(to, piece.end()); ++c)
                colours[size_t(c - piece.start)] = colour;
        };
        for (const ColourRun &run : runs)
            paint(run.start, run.start + run.length, run.colour.rgba());
        paint(selectedFrom, selectedTo, selected);
        const QTextLayout &layout = m_shapes.layout(text.mid(piece.start, piece.length));
        const QPointF origin(textLeft() + piece.x - scrollX(), y);
        for (qsizetype from = 0; from < piece.length;) {
            qsizetype to = from + 1;
            while (to < piece.length && colours[size_t(to)] == colours[size_t(from)])
                ++to;
            painter.setPen(QColor::fromRgba(colours[size_t(from)]));
            for (const QGlyphRun &glyphs : layout.glyphRuns(int(from), int(to - from)))
                painter.drawGlyphRun(origin, glyphs);
            from = to;
        }
    }
}

void TextView::paintGutter(QPainter &painter)
{
    const int width = gutterWidth();
    if (width == 0)
        return;
    painter.fillRect(QRect(0, 0, width, viewport()->height()), palette().color(QPalette::AlternateBase));
    if (!m_text)
        return;
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    const int count = m_text->lineCount();
    const int rows = viewport()->height() / lineHeight() + 1;
    for (int row = 0, line = firstVisibleLine(); row < rows && line < count; ++row, ++line) {
        const QRectF place(0, row * lineHeight(), width - GutterPadding, lineHeight());
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
    }
}

void TextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fontChanged();
    else if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}

bool TextView::event(QEvent *event)
{
    // The view's keys before the window's shortcuts, as in a QPlainTextEdit.
    if (event->type() == QEvent::ShortcutOverride && m_keys.wantsKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool TextView::focusNextPrevChild(bool next)
{
    // Tab types a tab; Shift+Tab still leaves the view.
    return next ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

void TextView::keyPressEvent(QKeyEvent *event)
{
    if (m_keys.keyPress(*event))
        event->accept();
    else
        event->ignore();
}

void TextView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The queries measure lines, which fills the view's caches.
    return m_input.query(const_cast<TextView &>(*this), query);
}

void TextView::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    if (m_readOnly)
        return;
    const std::optional<ViewInput::Request> request = m_input.event(*this, *event);
    viewport()->update();
    if (request)
        emit insertRequested(request->replaced, request->text);
}

void TextView::caretMoved()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    ViewAccessible::caretMoved(this);
}

// The caret's line while composing: the text after the caret moves right
// to make room for the composition.
void TextView::paintComposingLine(QPainter &painter, int line, int y)
{
    const double at = columnRect(m_caret).x();
    const double width = m_input.preeditWidth();
    const double right = textLeft() + textWidth();
    painter.save();
    painter.setClipRect(QRectF(textLeft(), y, std::max(0.0, at - textLeft()), lineHeight()), Qt::IntersectClip);
    paintLine(painter, line, y);
    painter.restore();
    painter.save();
    painter.setClipRect(QRectF(at + width, y, std::max(0.0, right - at - width), lineHeight()), Qt::IntersectClip);
    painter.translate(width, 0);
    paintLine(painter, line, y);
    painter.restore();
    m_input.paint(painter, QPointF(at, y), lineHeight(), palette(), m_lineColour);
}

QColor TextView::caretColour() const
{
    if (!m_readOnly)
        return palette().color(QPalette::Text);
    // Dimmed: the caret still shows where moves go, but not that typing would.
    const QColor text = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
}

void TextView::blink()
{
    m_caretOn = !m_caretOn;
    // Intersected first: the caret of a very long line may lie beyond int.
    const QRectF shown = caretRect().intersected(QRectF(viewport()->rect()));
    if (!shown.isEmpty())
        viewport()->update(shown.toAlignedRect());
}
