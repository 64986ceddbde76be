// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/LineNumberGutter.h"

#include "editor/HTMLCodeEdit.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>

namespace {

constexpr int Padding = 4;

int digitsOf(int count)
{
    int digits = 1;
    for (; count >= 10; count /= 10)
        ++digits;
    return qMax(digits, 3);
}

} // namespace

LineNumberGutter::LineNumberGutter(THTMLCodeEdit &editor)
    : QWidget(&editor), m_editor(editor), m_viewport(editor.viewport())
{
    setObjectName(QStringLiteral("LineNumbers"));
    // Every paint fills what it repaints: a scroll then moves the numbers
    // already drawn and paints only the new row.
    setAttribute(Qt::WA_OpaquePaintEvent);
    takeFont();
    connect(&editor, &QPlainTextEdit::blockCountChanged, this, &LineNumberGutter::linesChanged);
    connect(&editor, &QPlainTextEdit::updateRequest, this, &LineNumberGutter::followView);
    connect(&editor, &THTMLCodeEdit::aboutToLoad, this, &LineNumberGutter::prepareForLoad);
    // The view takes its size after the editor's own resize.
    editor.installEventFilter(this);
    m_viewport->installEventFilter(this);
    updateWidth();
    place();
    show();
}

int LineNumberGutter::neededWidth() const
{
    return 2 * Padding + digitWidth() * m_digits;
}

QSize LineNumberGutter::sizeHint() const
{
    return {neededWidth(), 0};
}

void LineNumberGutter::takeFont()
{
    setFont(m_editor.font());
    m_tiles = {};
}

int LineNumberGutter::digitWidth() const
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = qMax(widest, fontMetrics().horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

void LineNumberGutter::makeTiles()
{
    // Each digit drawn once, opaque on the gutter's background: a number is
    // then a copy of its digits' pixels, with no text to lay out or blend.
    const qreal ratio = devicePixelRatioF();
    const QFontMetrics metrics = fontMetrics();
    const QSize size(digitWidth(), metrics.height());
    for (int digit = 0; digit < 10; ++digit) {
        QPixmap tile(size * ratio);
        tile.setDevicePixelRatio(ratio);
        tile.fill(palette().color(QPalette::Window));
        QPainter painter(&tile);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const QString text(QChar(u'0' + digit));
        const qreal x = (size.width() - metrics.horizontalAdvance(text)) / 2.0;
        painter.drawText(QPointF(x, metrics.ascent()), text);
        m_tiles[size_t(digit)] = tile;
    }
    m_tileRatio = ratio;
    m_tileWidth = size.width();
}

void LineNumberGutter::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::PaletteChange) {
        m_tiles = {};
        update();
    }
    QWidget::changeEvent(e);
}

void LineNumberGutter::updateWidth()
{
    setDigits(digitsOf(m_editor.blockCount()));
}

void LineNumberGutter::prepareForLoad(int lines)
{
    setDigits(digitsOf(lines));
}

void LineNumberGutter::setDigits(int digits)
{
    if (digits == m_digits)
        return;
    m_digits = digits;
    m_editor.setLeftMargin(neededWidth());
    place();
}

void LineNumberGutter::followView(const QRect &rect, int dy)
{
    // A typed character changes no number: only a scroll, a new or removed
    // line and a repaint of the whole view touch the gutter.
    if (dy != 0)
        scroll(0, dy);
    else if (rect.contains(m_viewport->rect()) && shownLinesMoved())
        update();
}

bool LineNumberGutter::shownLinesMoved() const
{
    if (m_editor.verticalScrollBar()->value() != m_paintedTop || height() != m_paintedHeight
        || topLineHeight() != m_paintedLineHeight)
        return true;
    return m_editor.blockCount() != m_paintedCount && (!scrollsByLines() || endShown());
}

qreal LineNumberGutter::topLineHeight() const
{
    const QTextBlock top = m_editor.firstShownLine();
    return top.isValid() ? m_editor.lineHeight(top) : 0;
}

bool LineNumberGutter::scrollsByLines() const
{
    return m_editor.lineWrapMode() == QPlainTextEdit::NoWrap;
}

bool LineNumberGutter::endShown() const
{
    // The rows the view holds below its top line, the last one cut or not.
    const int rows = height() / qMax(1, fontMetrics().height()) + 1;
    const int top = m_editor.verticalScrollBar()->value();
    return top + rows >= qMin(m_editor.blockCount(), qMax(0, m_paintedCount));
}

void LineNumberGutter::linesChanged()
{
    updateWidth();
    if (!scrollsByLines()) {
        update();
        return;
    }
    // Without wrapping the view scrolls by lines and each row shows the top
    // line's number plus its place: a new or removed line changes no number
    // on the screen unless the end of the text is in view, and the end is
    // never above the caret.
    if (endShown())
        update(0, qMax(0, m_editor.caretLineRect().top()), width(), height());
}

void LineNumberGutter::place()
{
    const QRect view = m_viewport->geometry();
    setGeometry(m_editor.contentsRect().left(), view.top(), neededWidth(), view.height());
}

bool LineNumberGutter::eventFilter(QObject *watched, QEvent *e)
{
    const bool sized = e->type() == QEvent::Resize || e->type() == QEvent::FontChange;
    if (sized && (watched == &m_editor || watched == m_viewport)) {
        if (e->type() == QEvent::FontChange && watched == &m_editor) {
            takeFont();
            m_digits = 0;
            updateWidth();
        }
        place();
    }
    return QWidget::eventFilter(watched, e);
}

void LineNumberGutter::drawNumber(QPainter &painter, int number, int right, int top) const
{
    int x = right;
    do {
        x -= m_tileWidth;
        painter.drawPixmap(x, top, m_tiles[size_t(number % 10)]);
        number /= 10;
    } while (number > 0);
}

void LineNumberGutter::paintEvent(QPaintEvent *e)
{
    m_paintedTop = m_editor.verticalScrollBar()->value();
    m_paintedCount = m_editor.blockCount();
    m_paintedHeight = height();
    m_paintedLineHeight = topLineHeight();
    if (m_tiles[0].isNull() || m_tileRatio != devicePixelRatioF())
        makeTiles();
    QPainter painter(this);
    for (const QRect &r : e->region())
        painter.fillRect(r, palette().color(QPalette::Window));
    const int tileHeight = fontMetrics().height();
    const int right = width() - Padding;
    // From the line at the top of the view down to the first one below it;
    // only the rows in the repainted region (a scroll's new rows) are drawn,
    // each number centred on its line's height.
    const QRegion &dirty = e->region();
    const QRect bounds = e->rect();
    QTextBlock block = m_editor.firstShownLine();
    qreal top = block.isValid() ? m_editor.shownLineRect(block).top() : 0;
    int number = block.isValid() ? block.blockNumber() : 0;
    for (; block.isValid() && top <= bounds.bottom(); block = block.next(), ++number) {
        const qreal height = m_editor.lineHeight(block);
        if (top + height > bounds.top() && block.isVisible() && height > 0) {
            const QRect row(0, qFloor(top), width(), qCeil(top + height) - qFloor(top));
            if (dirty.intersects(row))
                drawNumber(painter, number + 1, right, qRound(top + (height - tileHeight) / 2));
        }
        top += height;
    }
}
