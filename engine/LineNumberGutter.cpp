// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LineNumberGutter.h"

#include "engine/HTMLCodeEdit.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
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
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = qMax(widest, fontMetrics().horizontalAdvance(QLatin1Char(digit)));
    return 2 * Padding + widest * m_digits;
}

QSize LineNumberGutter::sizeHint() const
{
    return {neededWidth(), 0};
}

void LineNumberGutter::takeFont()
{
    setFont(m_editor.font());
    // A number is drawn from the digits' glyphs: shaping each number as
    // text would cost more than the rest of the gutter's paint.
    m_rawFont = QRawFont::fromFont(font());
    const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(QStringLiteral("0123456789"));
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != 10 || advances.size() != 10 || glyphs.contains(0u)) {
        m_rawFont = QRawFont();
        return;
    }
    for (int i = 0; i < 10; ++i) {
        m_digitGlyphs[size_t(i)] = glyphs[i];
        m_digitAdvances[size_t(i)] = advances[i].x();
    }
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

void LineNumberGutter::drawNumber(QPainter &painter, int number, qreal right, qreal baseline) const
{
    const QString text = QString::number(number);
    if (!m_rawFont.isValid()) {
        painter.drawText(QPointF(right - fontMetrics().horizontalAdvance(text), baseline), text);
        return;
    }
    QList<quint32> glyphs(text.size());
    QList<QPointF> positions(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto digit = size_t(text[i].unicode() - u'0');
        glyphs[i] = m_digitGlyphs[digit];
        positions[i] = QPointF(x, 0);
        x += m_digitAdvances[digit];
    }
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(right - x, baseline), run);
}

void LineNumberGutter::paintEvent(QPaintEvent *e)
{
    m_paintedTop = m_editor.verticalScrollBar()->value();
    m_paintedCount = m_editor.blockCount();
    m_paintedHeight = height();
    m_paintedLineHeight = topLineHeight();
    QPainter painter(this);
    for (const QRect &r : e->region())
        painter.fillRect(r, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height();
    // A number stands at the right, centred on its line's height.
    const qreal right = width() - Padding;
    const qreal centre = (metrics.ascent() - metrics.descent()) / 2.0;
    // From the line at the top of the view down to the first one below it;
    // only the rows in the repainted region (a scroll's new rows) are drawn.
    const QRegion &dirty = e->region();
    const int bottom = e->rect().bottom();
    QTextBlock block = m_editor.firstShownLine();
    qreal top = block.isValid() ? m_editor.shownLineRect(block).top() : 0;
    int number = block.isValid() ? block.blockNumber() : 0;
    for (; block.isValid() && top <= bottom; block = block.next(), ++number) {
        const qreal height = m_editor.lineHeight(block);
        const QRect row(0, qFloor(top), width(), qCeil(top + height) - qFloor(top));
        if (block.isVisible() && height > 0 && dirty.intersects(row)) {
            drawNumber(painter, number + 1, right, top + qMax(height, qreal(lineHeight)) / 2 + centre);
        }
        top += height;
    }
}
