// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QFont>
#include <QString>
#include <QTextLayout>

// The shaped pieces on screen, kept by their text (the last used first out):
// a piece whose text an edit left alone is not shaped again, wherever the
// edit moved it.
class PieceShapes
{
public:
    explicit PieceShapes(int capacity = 2048);

    void setFont(const QFont &font);
    // The piece's single-line layout, shaped now or before; valid until
    // the next call.
    const QTextLayout &layout(const QString &text);
    // How many pieces were shaped since the start: what an edit costs.
    qint64 shapedCount() const { return m_shaped; }

private:
    QCache<QString, QTextLayout> m_layouts;
    QFont m_font;
    qint64 m_shaped = 0;
};
