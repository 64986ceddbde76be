// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/LinePieces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringView>

#include <bitset>
#include <vector>

// A line's pieces with their places: the common advance of a monospace font
// measures a piece of plain characters without shaping it; a piece with a
// wide, combining or missing character is measured by the font.
class LineMeasure
{
public:
    explicit LineMeasure(const QFont &font = QFont(), double tabDistance = 80);

    const QFont &font() const { return m_font; }
    double advance() const { return m_advance; }
    double tabDistance() const { return m_tabDistance; }
    int lineHeight() const { return m_lineHeight; }
    double ascent() const { return m_ascent; }

    bool isSimple(QChar c) const { return c.unicode() < SimpleRange && m_simple.test(c.unicode()); }
    // The line cut into pieces, each with its x and width.
    std::vector<LinePiece> pieces(QStringView line) const;
    // Brings the pieces of a line up to date after removed characters at
    // column became added ones (line is the new text): cuts again from the
    // edit until the cuts meet the old ones, and places the pieces after it.
    void edit(std::vector<LinePiece> &pieces, QStringView line, qsizetype column, qsizetype removed,
              qsizetype added) const;
    // Where a tab that starts at x ends.
    double tabEnd(double x) const;
    // How many pieces the font measured (shaping them) since the start.
    qint64 measuredPieces() const { return m_measured; }

private:
    static constexpr char16_t SimpleRange = 0x0300;

    void measure(LinePiece &piece, QStringView line) const;
    void place(std::vector<LinePiece> &pieces, size_t from) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    double m_advance = 0;
    double m_tabDistance = 80;
    double m_ascent = 0;
    int m_lineHeight = 1;
    std::bitset<SimpleRange> m_simple;
    mutable qint64 m_measured = 0;
};
