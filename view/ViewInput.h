// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QInputMethodEvent>
#include <QString>
#include <QTextLayout>
#include <QVariant>

#include <optional>

class QPainter;
class QPalette;
class TextView;

// The input method's side of a text view: what the input method is told of
// the caret and the text around it, and the composition (preedit) shown at
// the caret, which is never part of the text. A commit becomes a request
// for the owner, who changes the text.
class ViewInput
{
public:
    // Of a long line the input method sees this much around the caret.
    static constexpr qsizetype SurroundingLength = 1000;

    struct Request {
        ViewRange replaced;
        QString text;
    };

    bool hasPreedit() const { return !m_preedit.isEmpty(); }
    const QString &preedit() const { return m_preedit; }
    void clearPreedit();

    QVariant query(TextView &view, Qt::InputMethodQuery query) const;
    // Takes the event's composition; returns what its commit asks for.
    std::optional<Request> event(TextView &view, const QInputMethodEvent &event);

    // The composition's width in the view's font and where its cursor is.
    double preeditWidth() const;
    double preeditCursorX() const;
    // Draws the composition with its attributes, its top left at origin.
    void paint(QPainter &painter, QPointF origin, double height, const QPalette &palette,
               const QColor &background) const;

private:
    void layOut(const QFont &font);

    QString m_preedit;
    QList<QInputMethodEvent::Attribute> m_attributes;
    QTextLayout m_layout;
    int m_cursor = 0;
    bool m_cursorShown = true;
};
