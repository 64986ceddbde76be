// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LineMeasure.h"

#include <QtMath>

LineMeasure::LineMeasure(const QFont &font, double tabDistance)
    : m_font(font)
    , m_metrics(font)
    , m_advance(m_metrics.horizontalAdvance(QLatin1Char('x')))
    , m_tabDistance(tabDistance > 0 ? tabDistance : 80)
    , m_ascent(m_metrics.ascent())
    , m_lineHeight(qMax(1, qCeil(m_metrics.height())))
{
    // Only characters the font holds at exactly the common advance take
    // the fast path; a proportional font leaves nearly none there.
    for (char16_t c = 0x20; c < SimpleRange; ++c) {
        if (c >= 0x7F && c < 0xA0)
            continue;
        const QChar ch(c);
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        if (m_metrics.inFont(ch) && m_metrics.horizontalAdvance(ch) == m_advance)
            m_simple.set(c);
    }
}

double LineMeasure::tabEnd(double x) const
{
    return (std::floor(x / m_tabDistance) + 1) * m_tabDistance;
}

std::vector<LinePiece> LineMeasure::pieces(QStringView line) const
{
    std::vector<LinePiece> pieces = LinePieces::cut(line);
    double x = 0;
    for (LinePiece &piece : pieces) {
        piece.x = x;
        if (piece.tab) {
            piece.width = tabEnd(x) - x;
        } else {
            const QStringView text = line.mid(piece.start, piece.length);
            for (const QChar c : text) {
                if (!isSimple(c)) {
                    piece.simple = false;
                    break;
                }
            }
            if (piece.simple) {
                piece.width = double(piece.length) * m_advance;
            } else {
                ++m_measured;
                piece.width = m_metrics.horizontalAdvance(text.toString());
            }
        }
        x += piece.width;
    }
    return pieces;
}
