// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LineEnds.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char *name;
    QString text;
    qsizetype feeds;
    qsizetype returns;
    LineBreak kind;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineEndCount : public testing::TestWithParam<CountCase>
{
};

// Sixteen characters at a time and one by one, past the 255 rounds after
// which the vector counts are summed, and at every cut of the last lane.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST_P(LineEndCount, CountsBothBreaksAndTellsThePagesKind)
{
    const CountCase &c = GetParam();
    const LineEnds::Count found = LineEnds::count(c.text);
    EXPECT_EQ(found.feeds, c.feeds);
    EXPECT_EQ(found.returns, c.returns);
    EXPECT_EQ(found.kind(), c.kind);
    EXPECT_EQ(found.lines(), std::max(c.feeds, c.returns) + 1);
    // Every start and end inside the text counts as the characters there.
    for (qsizetype cut = 0; cut <= qMin<qsizetype>(c.text.size(), 40); ++cut) {
        const QStringView tail = QStringView(c.text).sliced(cut);
        EXPECT_EQ(LineEnds::count(tail).feeds, tail.count(u'\n')) << cut;
        EXPECT_EQ(LineEnds::count(tail).returns, tail.count(u'\r')) << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEndCount,
    testing::Values(CountCase{"Empty", QString(), 0, 0, LineBreak::CrLf},
                    CountCase{"NoBreak", QStringLiteral("<P>a</P>"), 0, 0, LineBreak::CrLf},
                    CountCase{"Lf", QStringLiteral("a\nb\n"), 2, 0, LineBreak::Lf},
                    CountCase{"CrLf", QStringLiteral("a\r\nb\r\n"), 2, 2, LineBreak::CrLf},
                    CountCase{"LoneCr", QStringLiteral("a\rb"), 0, 1, LineBreak::CrLf},
                    CountCase{"Mixed", QStringLiteral("a\nb\r\nc"), 2, 1, LineBreak::CrLf},
                    // Characters whose low or high byte is a break's are none.
                    CountCase{"WideCharacters", QStringLiteral("\u010A\u0D0A\u0A0D\u020D\u2029\uFFFF\u00FF"), 0, 0,
                              LineBreak::CrLf},
                    CountCase{"LongLf", repeated(QStringLiteral("<P>\u0105\u00A0</P>\n"), 5000), 5000, 0,
                              LineBreak::Lf},
                    CountCase{"LongCrLf", repeated(QStringLiteral("\r\n"), 9000), 9000, 9000, LineBreak::CrLf},
                    CountCase{"OneCrAfterManyLfs", repeated(QStringLiteral("\n"), 70000) + QStringLiteral("\r"),
                              70000, 1, LineBreak::CrLf}),
    PrintedName());

TEST(LineEndNames, AreWhatTheStatusBarShows)
{
    EXPECT_EQ(LineEnds::name(LineBreak::CrLf), QStringLiteral("CR LF"));
    EXPECT_EQ(LineEnds::name(LineBreak::Lf), QStringLiteral("LF"));
    EXPECT_EQ(LineEnds::characters(LineBreak::CrLf), QLatin1StringView("\r\n"));
    EXPECT_EQ(LineEnds::characters(LineBreak::Lf), QLatin1StringView("\n"));
}
