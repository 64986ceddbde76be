// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LinePieces.h"

#include <QChar>

namespace {

constexpr char16_t ZeroWidthJoiner = 0x200D;

char32_t codePointAt(QStringView line, qsizetype at)
{
    const QChar c = line[at];
    if (c.isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, line[at + 1]);
    return c.unicode();
}

bool joinsPrevious(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        // Hangul vowels and finals, emoji skin tones.
        return (code >= 0x1160 && code <= 0x11FF) || (code >= 0x1F3FB && code <= 0x1F3FF);
    }
}

bool preferredCut(QStringView line, qsizetype at)
{
    const QChar before = line[at - 1];
    return before == u' ' || before == u'>' || line[at] == u'<';
}

} // namespace

bool LinePieces::mayCutBefore(QStringView line, qsizetype at)
{
    if (at <= 0 || at >= line.size())
        return true;
    const QChar c = line[at];
    const QChar before = line[at - 1];
    if (c.isLowSurrogate() && before.isHighSurrogate())
        return false;
    if (c == ZeroWidthJoiner || before == ZeroWidthJoiner)
        return false;
    return !joinsPrevious(codePointAt(line, at));
}

LinePiece LinePieces::pieceAt(QStringView line, qsizetype start)
{
    const qsizetype size = line.size();
    if (line[start] == u'\t')
        return {start, 1, 0, 0, true, true};
    const qsizetype limit = std::min(size, start + LongestPiece);
    qsizetype end = limit;
    for (qsizetype i = start + 1; i < limit; ++i) {
        if (line[i] == u'\t' || (i - start >= ShortestPiece && preferredCut(line, i) && mayCutBefore(line, i))) {
            end = i;
            break;
        }
    }
    while (end < size && end > start + 1 && !mayCutBefore(line, end))
        --end;
    return {start, end - start, 0, 0, false, true};
}

std::vector<LinePiece> LinePieces::cut(QStringView line)
{
    std::vector<LinePiece> pieces;
    pieces.reserve(size_t(line.size() / ShortestPiece + 1));
    for (qsizetype start = 0; start < line.size(); start = pieces.back().end())
        pieces.push_back(pieceAt(line, start));
    return pieces;
}
