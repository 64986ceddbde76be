// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CaretGeometry.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Padding = CaretGeometry::Padding;

class CaretGeometryTest : public EditorFixture
{
protected:
    InsertionRoad &road = edit.road();
};

struct CaretCase {
    const char *text;
    int start;
    int length;
    int line;
    const char *before;
    const char *shown;
};

// The caret (and selection) and the place shown for it: "at 3 sel 2 shows 1: 4".
void PrintTo(const CaretCase &c, std::ostream *os)
{
    *os << "at " << c.start;
    if (c.length)
        *os << " sel " << c.length;
    *os << " shows " << c.shown;
}

class CaretPlaceTest : public CaretGeometryTest, public testing::WithParamInterface<CaretCase>
{
};

} // namespace

TEST_P(CaretPlaceTest, LineAndTextBeforeCaret)
{
    const CaretCase &c = GetParam();
    load(QString::fromLatin1(c.text), c.start, c.length);
    EXPECT_EQ(CaretGeometry::CaretLineIndex(edit), c.line);
    EXPECT_EQ(CaretGeometry::TextBeforeCaret(edit), QString::fromLatin1(c.before));
    EXPECT_EQ(CaretGeometry::caretPositionText(edit), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Places, CaretPlaceTest,
    testing::Values(CaretCase{"ab\r\ncd", 4, 0, 1, "", "2: 1"},
                    CaretCase{"ab\r\ncd", 2, 0, 0, "ab", "1: 3"},
                    CaretCase{"ab\r\ncd", 6, 0, 1, "cd", "2: 3"},
                    CaretCase{"", 0, 0, 0, "", "1: 1"},
                    CaretCase{"\r\n\r\n  x", 6, 0, 2, "  ", "3: 3"},
                    // A selection counts from its start.
                    CaretCase{"abcdef", 3, 2, 0, "abc", "1: 4"},
                    CaretCase{"  ab\r\n  cdef", 8, 3, 1, "  ", "2: 3"}), PrintedName());

TEST_F(CaretGeometryTest, IndentColumnCountsSpacesOnly)
{
    EXPECT_EQ(CaretGeometry::IndentColumn(u"   x"), 4);
    EXPECT_EQ(CaretGeometry::IndentColumn(u"    "), 0);
    EXPECT_EQ(CaretGeometry::IndentColumn(u""), 0);
    EXPECT_EQ(CaretGeometry::IndentColumn(u"\tx"), 1);
    EXPECT_EQ(CaretGeometry::IndentColumn(u"x  "), 1);
}

TEST_F(CaretGeometryTest, MakeSpacesOfNothingOrLessIsEmpty)
{
    EXPECT_EQ(CaretGeometry::MakeSpaces(0), QString());
    EXPECT_EQ(CaretGeometry::MakeSpaces(-3), QString());
    EXPECT_EQ(CaretGeometry::MakeSpaces(3), QStringLiteral("   "));
}

namespace {

struct BlockLineCase {
    const char *name;
    const char *text;
    int start;
    int length;
    bool breakLine;
    Padding padding;
    const char *after;
    int caret;
    int column;
};

void PrintTo(const BlockLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class BlockLineTest : public CaretGeometryTest, public testing::WithParamInterface<BlockLineCase>
{
};

} // namespace

TEST_P(BlockLineTest, PutsTheCaretWhereTheBlockStarts)
{
    const BlockLineCase &c = GetParam();
    load(QString::fromLatin1(c.text), c.start, c.length);
    EXPECT_EQ(CaretGeometry::PrepareBlockLine(road, c.breakLine, c.padding), c.column);
    EXPECT_EQ(text(), QString::fromLatin1(c.after));
    EXPECT_EQ(selStart(), c.caret);
    EXPECT_EQ(EditorText::selLength(edit), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Prologues, BlockLineTest,
    testing::Values(
        BlockLineCase{"TextBeforeCaretBreaksTheLine", "    <P>some", 11, 0, true,
                      Padding::FromLineLength, "    <P>some\r\n    ", 17, 5},
        BlockLineCase{"EmptyLineFilledToTheLineAbove", "      <TABLE>\r\n", 15, 0, true,
                      Padding::FromLineLength, "      <TABLE>\r\n      ", 21, 7},
        BlockLineCase{"LongBlankLineGoesToItsEnd", "  <UL>\r\n        ", 10, 0, true,
                      Padding::FromLineLength, "  <UL>\r\n        ", 16, 9},
        BlockLineCase{"WordBelowABlankLineIsFollowed", "\r\nword", 2, 0, true,
                      Padding::FromLineLength, "\r\nword", 6, 5},
        BlockLineCase{"WithoutBreakNothingIsInserted", "  <B>", 5, 0, false,
                      Padding::FromLineLength, "  <B>", 5, 3},
        BlockLineCase{"FirstLineHasNoLineAbove", "", 0, 0, true, Padding::FromLineLength, "",
                      0, 1},
        BlockLineCase{"ShortLinePaddedByItsLength", "      <TABLE>\r\n   ", 16, 0, true,
                      Padding::FromLineLength, "      <TABLE>\r\n      ", 19, 7},
        BlockLineCase{"ParagraphPadsByTextBeforeCaret", "      <TABLE>\r\n   ", 16, 0, true,
                      Padding::FromTextBeforeCaret, "      <TABLE>\r\n        ", 21, 7},
        BlockLineCase{"SelectionCollapsesToItsStart", "  ab cd", 5, 2, true,
                      Padding::FromLineLength, "  ab \r\n  cd", 9, 3}),
    NamedBy(CaseName::Name()));

TEST_F(CaretGeometryTest, StartBlockLineBreaksAfterText)
{
    load(QStringLiteral("ab"), 2);
    EXPECT_EQ(CaretGeometry::StartBlockLine(road), 2);
    EXPECT_EQ(text(), QStringLiteral("ab\r\n"));
    EXPECT_EQ(selStart(), 4);
}

TEST_F(CaretGeometryTest, StartBlockLineAmongSpacesGoesHome)
{
    load(QStringLiteral("x\r\n   y"), 5, 2);
    EXPECT_EQ(CaretGeometry::StartBlockLine(road), 0);
    EXPECT_EQ(text(), QStringLiteral("x\r\n   y"));
    EXPECT_EQ(selStart(), 3);
    EXPECT_EQ(EditorText::selLength(edit), 0);
}

TEST_F(CaretGeometryTest, CaretBlockColumnNeitherInsertsNorMoves)
{
    load(QStringLiteral("   "), 3);
    EXPECT_EQ(CaretGeometry::CaretBlockColumn(road), 4);
    load(QStringLiteral("x\r\n  ab cd"), 9);
    EXPECT_EQ(CaretGeometry::CaretBlockColumn(road), 3);
    EXPECT_EQ(text(), QStringLiteral("x\r\n  ab cd"));
    EXPECT_EQ(selStart(), 9);
}

namespace {

struct WrapCase {
    const char *name;
    const char *text;
    int start;
    int length;
    const char *after;
    int newStart;
};

void PrintTo(const WrapCase &c, std::ostream *os)
{
    *os << c.name;
}

class WrapLineTest : public CaretGeometryTest, public testing::WithParamInterface<WrapCase>
{
};

} // namespace

TEST_P(WrapLineTest, ReturnsWhereTheSelectedTextNowBegins)
{
    const WrapCase &c = GetParam();
    load(QString::fromLatin1(c.text), c.start, c.length);
    const QString selected = EditorText::selectedText(edit);
    const int newStart = CaretGeometry::PrepareWrapLine(road, c.start);
    EXPECT_EQ(newStart, c.newStart);
    EXPECT_EQ(text(), QString::fromLatin1(c.after));
    EXPECT_EQ(text().mid(newStart, c.length), selected);
}

INSTANTIATE_TEST_SUITE_P(
    Prologues, WrapLineTest,
    testing::Values(WrapCase{"TextBeforeBreaksTheLine", "  ab cd", 5, 2, "  ab \r\n  cd", 9},
                    WrapCase{"ShortIndentPaddedToTheLineAbove", "    <P>\r\n  xyz", 11, 3,
                             "    <P>\r\n    xyz", 13},
                    WrapCase{"DeeperIndentStays", "  <P>\r\n    xyz", 11, 3, "  <P>\r\n    xyz",
                             11},
                    WrapCase{"FirstLineStays", "xyz", 0, 3, "xyz", 0},
                    WrapCase{"EqualIndentInsertsNothing", "  <P>\r\n  xyz", 9, 3,
                             "  <P>\r\n  xyz", 9}),
    NamedBy(CaseName::Name()));
