// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LineMeasure.h"

#include <QtMath>

#include <algorithm>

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
    for (LinePiece &piece : pieces)
        measure(piece, line);
    place(pieces, 0);
    return pieces;
}

void LineMeasure::edit(std::vector<LinePiece> &pieces, QStringView line, qsizetype column, qsizetype removed,
                       qsizetype added) const
{
    // The piece before the edited one may end elsewhere when the edit
    // touches its last cut.
    const auto holding = std::upper_bound(pieces.begin(), pieces.end(), column,
                                          [](qsizetype c, const LinePiece &p) { return c < p.start; });
    const size_t first = size_t(std::max<std::ptrdiff_t>(0, holding - pieces.begin() - 2));
    const qsizetype shift = added - removed;
    const qsizetype editEnd = column + removed; // in the old text
    std::vector<LinePiece> old(pieces.begin() + std::ptrdiff_t(first), pieces.end());
    pieces.resize(first);
    qsizetype start = old.empty() ? 0 : old.front().start;
    size_t next = 0;
    while (start < line.size()) {
        while (next < old.size() && old[next].start + shift < start)
            ++next;
        if (next < old.size() && old[next].start >= editEnd && old[next].start + shift == start) {
            for (; next < old.size(); ++next) {
                old[next].start += shift;
                pieces.push_back(old[next]);
            }
            break;
        }
        LinePiece piece = LinePieces::pieceAt(line, start);
        measure(piece, line);
        pieces.push_back(piece);
        start = piece.end();
    }
    place(pieces, first);
}

void LineMeasure::measure(LinePiece &piece, QStringView line) const
{
    if (piece.tab)
        return;
    const QStringView text = line.mid(piece.start, piece.length);
    piece.simple = std::all_of(text.begin(), text.end(), [this](QChar c) { return isSimple(c); });
    if (piece.simple) {
        piece.width = double(piece.length) * m_advance;
    } else {
        ++m_measured;
        piece.width = m_metrics.horizontalAdvance(text.toString());
    }
}

void LineMeasure::place(std::vector<LinePiece> &pieces, size_t from) const
{
    double x = from == 0 || from > pieces.size() ? 0 : pieces[from - 1].x + pieces[from - 1].width;
    for (size_t i = from; i < pieces.size(); ++i) {
        LinePiece &piece = pieces[i];
        piece.x = x;
        if (piece.tab)
            piece.width = tabEnd(x) - x;
        x += piece.width;
    }
}
