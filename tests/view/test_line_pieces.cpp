// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LinePieces.h"

#include "support/CaseName.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char *name;
    QString line;
    qsizetype firstLength; // the first piece's length
};

void PrintTo(const CutCase &c, std::ostream *out)
{
    *out << c.name;
}

QString repeated(const QString &part, qsizetype length)
{
    QString line;
    while (line.size() < length)
        line += part;
    line.truncate(length);
    return line;
}

QString withAt(QString line, qsizetype at, const QString &inserted)
{
    line.replace(at, inserted.size(), inserted);
    return line;
}

class Cuts : public testing::TestWithParam<CutCase>
{
};

// Every cut covers the line without gaps, keeps tabs apart, stays within
// the longest piece and never splits a character.
TEST_P(Cuts, CoverTheLineAtSafePlaces)
{
    const CutCase &c = GetParam();
    const std::vector<LinePiece> pieces = LinePieces::cut(c.line);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().length, c.firstLength);
    qsizetype next = 0;
    for (const LinePiece &piece : pieces) {
        EXPECT_EQ(piece.start, next);
        EXPECT_GT(piece.length, 0);
        EXPECT_LE(piece.length, LinePieces::LongestPiece);
        EXPECT_TRUE(LinePieces::mayCutBefore(c.line, piece.start)) << "at " << piece.start;
        const QStringView text = QStringView(c.line).mid(piece.start, piece.length);
        if (piece.tab)
            EXPECT_EQ(text, u"\t");
        else
            EXPECT_FALSE(text.contains(u'\t')) << "at " << piece.start;
        next = piece.end();
    }
    EXPECT_EQ(next, c.line.size());
}

const QString Words = repeated(QStringLiteral("<b>słowo</b> inne "), 5000);
const QString Letters = repeated(QStringLiteral("x"), 5000);
const QString Pair = QString::fromUcs4(U"\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Lines, Cuts,
    testing::Values(CutCase{"short line is one piece", QStringLiteral("<p>krótki</p>"), 13},
                    CutCase{"tab stands alone", QStringLiteral("\t\tab\tc"), 1},
                    CutCase{"text before a tab", QStringLiteral("ab\tc"), 2},
                    // "<b>słowo</b> inne " repeats every 18: the first cut
                    // after 256 is before the "<" of "</b>" at 260.
                    CutCase{"words cut at a tag edge", Words, 260},
                    CutCase{"no space cut at the longest", Letters, LinePieces::LongestPiece},
                    CutCase{"surrogate pair kept whole", withAt(Letters, LinePieces::LongestPiece - 1, Pair),
                            LinePieces::LongestPiece - 1},
                    CutCase{"combining mark kept with its letter",
                            withAt(Letters, LinePieces::LongestPiece, QStringLiteral("\u0301")),
                            LinePieces::LongestPiece - 1}),
    NamedBy(CaseName::Field<&CutCase::name, CaseName::Words>()));

// An edit inside one piece leaves the text of the pieces after it as it was,
// so their shapes are found again.
TEST(LinePieces, AnEditMovesOnlyTheCutsNearIt)
{
    QString line = Words;
    const std::vector<LinePiece> before = LinePieces::cut(line);
    const LinePiece &touched = before[10];
    line.insert(touched.start + touched.length / 2, u'x');
    const std::vector<LinePiece> after = LinePieces::cut(line);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].start, before[i].start + (i > 10 ? 1 : 0)) << i;
        if (i != 10) {
            EXPECT_EQ(QStringView(line).mid(after[i].start, after[i].length),
                      QStringView(Words).mid(before[i].start, before[i].length))
                << i;
        }
    }
}

} // namespace
