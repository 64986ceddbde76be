// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewInput.h"

#include "view/TextView.h"
#include "view/ViewText.h"

#include <QPainter>
#include <QPalette>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// Columns [from, to) of the caret's line the input method is shown: all of
// a short line, of a long one SurroundingLength around the caret, never
// halving a surrogate pair.
struct Surrounding {
    qsizetype from = 0;
    qsizetype to = 0;
};

Surrounding surrounding(QStringView line, qsizetype caret)
{
    const qsizetype length = line.size();
    qsizetype from = std::max<qsizetype>(0, caret - ViewInput::SurroundingLength / 2);
    const qsizetype to = std::min(length, from + ViewInput::SurroundingLength);
    from = std::max<qsizetype>(0, to - ViewInput::SurroundingLength);
    Surrounding stretch{from, to};
    if (stretch.from > 0 && stretch.from < length && line.at(stretch.from).isLowSurrogate())
        ++stretch.from;
    if (stretch.to < length && stretch.to > stretch.from && line.at(stretch.to - 1).isHighSurrogate())
        --stretch.to;
    stretch.from = std::min(stretch.from, caret);
    stretch.to = std::max(stretch.to, caret);
    return stretch;
}

ViewPosition anchorOf(const TextView &view)
{
    if (!view.hasSelection())
        return view.caret();
    return view.caret() == view.selectionFrom() ? view.selectionTo() : view.selectionFrom();
}

// Where a position of the text lies in the surrounding text of the caret's line.
qsizetype inSurrounding(ViewPosition position, int line, Surrounding stretch)
{
    if (position.line < line)
        return 0;
    if (position.line > line)
        return stretch.to - stretch.from;
    return std::clamp(position.column, stretch.from, stretch.to) - stretch.from;
}

} // namespace

void ViewInput::clearPreedit()
{
    m_preedit.clear();
    m_attributes.clear();
    m_layout.clearLayout();
    m_layout.setText({});
}

QVariant ViewInput::query(TextView &view, Qt::InputMethodQuery query) const
{
    const ViewText *text = view.text();
    const ViewPosition caret = view.caret();
    const QPointF offset = view.viewport()->pos();
    const QString line = text ? text->lineText(caret.line) : QString();
    const Surrounding stretch = surrounding(line, caret.column);
    switch (query) {
    case Qt::ImEnabled:
        return !view.isReadOnly();
    case Qt::ImReadOnly:
        return view.isReadOnly();
    case Qt::ImHints:
        return int(view.inputMethodHints() | Qt::ImhMultiLine);
    case Qt::ImFont:
        return view.font();
    case Qt::ImCursorRectangle:
        return view.columnRect(caret).translated(offset + QPointF(preeditCursorX(), 0));
    case Qt::ImAnchorRectangle:
        return view.columnRect(anchorOf(view)).translated(offset);
    case Qt::ImSurroundingText:
        return QStringView(line).sliced(stretch.from, stretch.to - stretch.from).toString();
    case Qt::ImCursorPosition:
        return caret.column - stretch.from;
    case Qt::ImAnchorPosition:
        return inSurrounding(anchorOf(view), caret.line, stretch);
    case Qt::ImTextBeforeCursor:
        return QStringView(line).sliced(stretch.from, caret.column - stretch.from).toString();
    case Qt::ImTextAfterCursor:
        return QStringView(line).sliced(caret.column, stretch.to - caret.column).toString();
    case Qt::ImCurrentSelection:
        // A selection longer than the input method could use is not built.
        if (!text || !view.hasSelection())
            return QString();
        return text->textBetween(view.selectionFrom(), view.selectionTo(), SurroundingLength).value_or(QString());
    case Qt::ImAbsolutePosition:
        return text ? text->offsetOf(caret) : 0;
    default:
        return {};
    }
}

std::optional<ViewInput::Request> ViewInput::event(TextView &view, const QInputMethodEvent &event)
{
    std::optional<Request> request;
    const ViewText *text = view.text();
    if (text && (!event.commitString().isEmpty() || event.replacementLength() > 0)) {
        const ViewPosition caret = view.caret();
        if (event.replacementLength() == 0 && event.replacementStart() == 0 && view.hasSelection()) {
            request = Request{{view.selectionFrom(), view.selectionTo(), {}}, event.commitString()};
        } else {
            // The replacement counts from the caret, inside its line.
            const qsizetype length = text->lineLength(caret.line);
            const qsizetype from = std::clamp<qsizetype>(caret.column + event.replacementStart(), 0, length);
            const qsizetype end = caret.column + event.replacementStart() + event.replacementLength();
            const qsizetype to = std::clamp<qsizetype>(end, from, length);
            request = Request{{{caret.line, from}, {caret.line, to}, {}}, event.commitString()};
        }
    }
    m_preedit = event.preeditString();
    m_attributes = event.attributes();
    layOut(view.font());
    return request;
}

void ViewInput::layOut(const QFont &font)
{
    m_cursor = int(m_preedit.size());
    m_cursorShown = true;
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute &attribute : std::as_const(m_attributes)) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_cursor = std::clamp(attribute.start, 0, int(m_preedit.size()));
            m_cursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid() && attribute.length > 0)
                formats.append({attribute.start, attribute.length, format});
        }
    }
    if (formats.isEmpty() && !m_preedit.isEmpty()) {
        // An input method that gives no look: underlined, as is usual.
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        formats.append({0, int(m_preedit.size()), underlined});
    }
    m_layout.clearLayout();
    m_layout.setText(m_preedit);
    m_layout.setFont(font);
    m_layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    m_layout.endLayout();
}

double ViewInput::preeditWidth() const
{
    return hasPreedit() && m_layout.lineCount() > 0 ? m_layout.lineAt(0).naturalTextWidth() : 0;
}

double ViewInput::preeditCursorX() const
{
    return hasPreedit() && m_layout.lineCount() > 0 ? m_layout.lineAt(0).cursorToX(m_cursor) : 0;
}

void ViewInput::paint(QPainter &painter, QPointF origin, double height, const QPalette &palette,
                      const QColor &background) const
{
    if (!hasPreedit())
        return;
    painter.save();
    painter.fillRect(QRectF(origin, QSizeF(preeditWidth(), height)),
                     background.isValid() ? background : palette.color(QPalette::Base));
    painter.setPen(palette.color(QPalette::Text));
    m_layout.draw(&painter, origin);
    if (m_cursorShown)
        painter.fillRect(QRectF(origin.x() + preeditCursorX(), origin.y(), 1, height), palette.color(QPalette::Text));
    painter.restore();
}
