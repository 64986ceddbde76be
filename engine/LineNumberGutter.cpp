// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LineNumberGutter.h"

#include "engine/HTMLCodeEdit.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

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
    setFont(editor.font());
    connect(&editor, &QPlainTextEdit::blockCountChanged, this, &LineNumberGutter::linesChanged);
    connect(&editor, &QPlainTextEdit::updateRequest, this, &LineNumberGutter::followView);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &LineNumberGutter::followCaret);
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
    return 2 * Padding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * m_digits;
}

QSize LineNumberGutter::sizeHint() const
{
    return {neededWidth(), 0};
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
    if (dy != 0) {
        scroll(0, dy);
        m_caretBand.translate(0, dy);
    } else if (rect.contains(m_viewport->rect()) && shownLinesMoved()) {
        update();
    }
}

bool LineNumberGutter::shownLinesMoved() const
{
    // Without wrapping the view scrolls by lines: its top line is the
    // scroll bar's value.
    return m_editor.verticalScrollBar()->value() != m_paintedTop || m_editor.blockCount() != m_paintedCount
           || height() != m_paintedHeight;
}

void LineNumberGutter::linesChanged()
{
    updateWidth();
    // The numbers from the caret's line (the old one or the new) down move.
    const int top = qMin(m_caretBand.isNull() ? 0 : m_caretBand.top(), m_editor.cursorRect().top());
    update(0, qMax(0, top), width(), height());
}

void LineNumberGutter::followCaret()
{
    // Only the old and the new caret line change their colour.
    const int line = m_editor.textCursor().blockNumber();
    if (line == m_caretLine)
        return;
    m_caretLine = line;
    const QRect caret = m_editor.cursorRect();
    update(m_caretBand);
    m_caretBand = QRect(0, caret.top(), width(), caret.height());
    update(m_caretBand);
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
            setFont(m_editor.font());
            m_digits = 0;
            updateWidth();
        }
        place();
    }
    return QWidget::eventFilter(watched, e);
}

void LineNumberGutter::paintEvent(QPaintEvent *e)
{
    m_paintedTop = m_editor.verticalScrollBar()->value();
    m_paintedCount = m_editor.blockCount();
    m_paintedHeight = height();
    QPainter painter(this);
    painter.fillRect(e->rect(), palette().color(QPalette::Window));
    const QColor quiet = palette().color(QPalette::PlaceholderText);
    const QColor caret = palette().color(QPalette::WindowText);
    const int caretLine = m_editor.textCursor().blockNumber();
    const int lineHeight = fontMetrics().height();
    // From the line at the top of the view down to the first one below it.
    QTextBlock block = m_editor.firstShownLine();
    qreal top = block.isValid() ? m_editor.shownLineRect(block).top() : 0;
    for (; block.isValid() && top <= e->rect().bottom(); block = block.next()) {
        const qreal height = m_editor.lineHeight(block);
        if (block.isVisible() && top + height >= e->rect().top()) {
            painter.setPen(block.blockNumber() == caretLine ? caret : quiet);
            painter.drawText(QRect(0, int(top), width() - Padding, qMax(int(height), lineHeight)),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
        }
        top += height;
    }
}
