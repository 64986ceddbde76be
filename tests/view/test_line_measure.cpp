// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LineMeasure.h"

#include "support/CaseName.h"

#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct EditCase {
    const char *name;
    qsizetype column;
    qsizetype removed;
    QString added;
};

void PrintTo(const EditCase &c, std::ostream *out)
{
    *out << c.name;
}

QString sampleLine()
{
    QString line;
    for (int i = 0; i < 400; ++i)
        line += i % 7 == 3 ? QStringLiteral("\t<td>ząb</td> ") : QStringLiteral("<b>słowo</b> inne ");
    line += QString(3000, u'x') + QStringLiteral("中文 koniec");
    return line;
}

class Edits : public testing::TestWithParam<EditCase>
{
};

// An edit measured near its place gives the same pieces, places and widths
// as the whole line measured again.
TEST_P(Edits, MeasureAsTheWholeLineAgain)
{
    const EditCase &c = GetParam();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    const LineMeasure measure(font, 80);
    QString line = sampleLine();
    std::vector<LinePiece> pieces = measure.pieces(line);
    const qsizetype column = c.column < 0 ? line.size() + c.column : c.column;
    const qsizetype removed = std::min(c.removed, line.size() - column);
    line.replace(column, removed, c.added);
    measure.edit(pieces, line, column, removed, c.added.size());
    const std::vector<LinePiece> whole = measure.pieces(line);
    ASSERT_EQ(pieces.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(pieces[i].start, whole[i].start) << i;
        EXPECT_EQ(pieces[i].length, whole[i].length) << i;
        EXPECT_EQ(pieces[i].tab, whole[i].tab) << i;
        EXPECT_EQ(pieces[i].simple, whole[i].simple) << i;
        EXPECT_DOUBLE_EQ(pieces[i].x, whole[i].x) << i;
        EXPECT_DOUBLE_EQ(pieces[i].width, whole[i].width) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Line, Edits,
    testing::Values(EditCase{"letter in the middle", 3001, 0, QStringLiteral("a")},
                    EditCase{"letter at the start", 0, 0, QStringLiteral("a")},
                    EditCase{"letter at the end", -1, 0, QStringLiteral("a")},
                    EditCase{"tab moves the tab stops after it", 100, 0, QStringLiteral("\t")},
                    EditCase{"removal across pieces", 250, 700, QString()},
                    EditCase{"letter among the letters cut at the longest", -1500, 0, QStringLiteral("a")},
                    EditCase{"space makes a new cut", 4200, 0, QStringLiteral(" ")},
                    EditCase{"wide letter in plain text", 5000, 0, QStringLiteral("中")},
                    EditCase{"wide letters removed", -10, 2, QString()},
                    EditCase{"the whole line replaced", 0, 9000, QStringLiteral("<p>")}),
    NamedBy(CaseName::Field<&EditCase::name, CaseName::Words>()));

} // namespace
