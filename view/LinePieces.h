// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <vector>

// One piece of a line: shaped on its own, so a long line costs only the
// pieces on screen. A tab is a piece of its own, so no shaped piece holds a
// tab and the view alone places the tab stops.
struct LinePiece {
    qsizetype start = 0;
    qsizetype length = 0;
    double x = 0; // from the line's start, in pixels
    double width = 0;
    bool tab = false;
    bool simple = true; // every character has the font's common advance

    qsizetype end() const { return start + length; }
};

// Where a line is cut into pieces. A cut falls after ShortestPiece
// characters at the first space or tag edge, else at LongestPiece, never
// inside a surrogate pair or before a combining character; so an edit moves
// only the cuts near it, and the pieces after it keep their text.
namespace LinePieces {

constexpr qsizetype ShortestPiece = 256;
constexpr qsizetype LongestPiece = 1024;

bool mayCutBefore(QStringView line, qsizetype at);
// The piece that starts at start (a cut): its bounds and whether it is a tab.
LinePiece pieceAt(QStringView line, qsizetype start);
// The pieces' bounds; x, width and simple are left for the measure.
std::vector<LinePiece> cut(QStringView line);

} // namespace LinePieces
