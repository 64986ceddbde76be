// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CurrentLineHighlight.h"

#include "editor/HTMLCodeEdit.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

CurrentLineHighlight::CurrentLineHighlight(THTMLCodeEdit &editor)
    : QObject(&editor), m_editor(editor), m_viewport(editor.viewport())
{
    setObjectName(QStringLiteral("CurrentLineHighlight"));
    // The view's background is painted here, in the one painter that also
    // paints the band, instead of by Qt before it.
    m_viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    m_viewport->installEventFilter(this);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &CurrentLineHighlight::followCaret);
    connect(&editor, &QPlainTextEdit::updateRequest, this, &CurrentLineHighlight::followView);
}

CurrentLineHighlight::~CurrentLineHighlight()
{
    if (m_viewport) {
        m_viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_viewport->update();
    }
}

QColor CurrentLineHighlight::colour() const
{
    const QPalette &p = m_editor.palette();
    const QColor base = p.color(QPalette::Base);
    const QColor mark = p.color(QPalette::Highlight);
    constexpr double Share = 0.12;
    return QColor::fromRgbF(float(base.redF() * (1 - Share) + mark.redF() * Share),
                            float(base.greenF() * (1 - Share) + mark.greenF() * Share),
                            float(base.blueF() * (1 - Share) + mark.blueF() * Share));
}

bool CurrentLineHighlight::caretLineMoved() const
{
    // Without wrapping every line is one row and the view scrolls by lines:
    // the band stands where the caret's line and the top line say, and a
    // typed letter moves neither.
    if (m_shown.isNull() || m_editor.lineWrapMode() != QPlainTextEdit::NoWrap)
        return true;
    return m_editor.textCursor().blockNumber() != m_shownLine
           || m_editor.verticalScrollBar()->value() != m_shownTop;
}

QRect CurrentLineHighlight::takeCaretLine()
{
    m_shownLine = m_editor.textCursor().blockNumber();
    m_shownTop = m_editor.verticalScrollBar()->value();
    return m_editor.caretLineRect();
}

void CurrentLineHighlight::followCaret()
{
    if (!caretLineMoved())
        return;
    const QRect line = takeCaretLine();
    if (line == m_shown)
        return;
    m_viewport->update(m_shown);
    m_viewport->update(line);
    m_shown = line;
}

void CurrentLineHighlight::followView(const QRect &rect, int dy)
{
    // A scroll moves the band; a repaint of the whole view (a load, a
    // change of many lines) finds the caret's line anew.
    if (dy != 0) {
        m_shown.translate(0, dy);
        m_shownTop = m_editor.verticalScrollBar()->value();
    } else if (rect.contains(m_viewport->rect())) {
        m_shown = QRect();
    }
}

void CurrentLineHighlight::paintBackground(const QPaintEvent &e)
{
    // The band as the caret's last move left it, across today's width.
    if (m_shown.isNull())
        m_shown = takeCaretLine();
    const int bandTop = m_shown.top();
    const int bandBottom = m_shown.bottom();
    const QBrush base = m_viewport->palette().brush(m_viewport->backgroundRole());
    const QColor band = colour();
    QPainter painter(m_viewport);
    // Each dirty rectangle is cut across into the rows above, on and below
    // the band.
    for (const QRect &dirty : e.region()) {
        QRect above = dirty, on = dirty, below = dirty;
        above.setBottom(qMin(dirty.bottom(), bandTop - 1));
        on.setTop(qMax(dirty.top(), bandTop));
        on.setBottom(qMin(dirty.bottom(), bandBottom));
        below.setTop(qMax(dirty.top(), bandBottom + 1));
        if (above.isValid())
            painter.fillRect(above, base);
        if (on.isValid())
            painter.fillRect(on, band);
        if (below.isValid())
            painter.fillRect(below, base);
    }
}

bool CurrentLineHighlight::eventFilter(QObject *watched, QEvent *e)
{
    // Runs before the editor paints its text over the background.
    if (e->type() == QEvent::Paint && watched == m_viewport)
        paintBackground(*static_cast<QPaintEvent *>(e));
    return QObject::eventFilter(watched, e);
}
