// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CurrentLineHighlight.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>

CurrentLineHighlight::CurrentLineHighlight(QPlainTextEdit &editor)
    : QObject(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("CurrentLineHighlight"));
    editor.viewport()->installEventFilter(this);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &CurrentLineHighlight::followCaret);
    connect(&editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        // A scroll moves the band; a repaint of the whole view (a load, a
        // change of many lines) finds the caret's line anew.
        if (dy != 0)
            m_shown.translate(0, dy);
        else if (rect.contains(m_editor.viewport()->rect()))
            m_shown = QRect();
    });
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

QRect CurrentLineHighlight::caretLine() const
{
    const QRect caret = m_editor.cursorRect();
    return {0, caret.top(), m_editor.viewport()->width(), caret.height()};
}

void CurrentLineHighlight::followCaret()
{
    const QRect line = caretLine();
    if (line == m_shown)
        return;
    m_editor.viewport()->update(m_shown);
    m_editor.viewport()->update(line);
    m_shown = line;
}

bool CurrentLineHighlight::eventFilter(QObject *watched, QEvent *e)
{
    // Runs before the editor paints its text over the band.
    if (e->type() == QEvent::Paint && watched == m_editor.viewport()) {
        // The band as the caret's last move left it, across today's width.
        if (m_shown.isNull())
            m_shown = caretLine();
        const QRect line(0, m_shown.top(), m_editor.viewport()->width(), m_shown.height());
        const QRect dirty = static_cast<QPaintEvent *>(e)->rect();
        if (line.intersects(dirty)) {
            QPainter painter(m_editor.viewport());
            painter.fillRect(line.intersected(dirty), colour());
        }
    }
    return QObject::eventFilter(watched, e);
}
