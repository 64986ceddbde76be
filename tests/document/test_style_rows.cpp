// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleBlock.h"
#include "document/StyleProperties.h"
#include "document/StyleRows.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using StyleProperties::Picker;

// Checks the style code without opening a window, in three parts: the table that says how the
// value of a property is entered, the editing of rows, and the conversion between rows and the
// text of a STYLE block. A row pairs a selector with one string of declarations, and the editing
// functions search and change that string. The block tests compose text, scan it and compose it
// again, and then list hand-written blocks that the scan accepts or refuses. The printer here
// shows a row as its two strings in braces.
inline void PrintTo(const StyleRow &row, std::ostream *os)
{
    *os << '{' << row.selector.toStdString() << " | " << row.declarations.toStdString() << '}';
}

const QString CrLf = QStringLiteral("\r\n");

// Keeps the given order and any repeated selector, since both count when lists of rows are
// compared.
QList<StyleRow> rowsOf(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<StyleRow> rows;
    for (const auto &[selector, declarations] : list)
        rows.append({QString::fromUtf8(selector), QString::fromUtf8(declarations)});
    return rows;
}

} // namespace

// ---- the property table

struct ChoiceCase {
    const char *property;
    // Number of entries in the value list; 0 means that the value has to be typed or fetched with
    // a picker.
    int items;
    const char *preselected; // nullptr: nothing
    // False when only a listed value can be chosen, so such a property needs a preselected entry.
    bool editable;
    // Whether the unit applies as soon as the property is chosen. font-size has false here,
    // although a number typed for it in the dialog does get pt.
    bool unit;
    Picker picker;
};

class ValueChoiceTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(ValueChoiceTest, FirstMatchingLineSetsTheValueBox)
{
    const ChoiceCase &c = GetParam();
    const StyleProperties::ValueChoice choice =
        StyleProperties::valueChoice(QString::fromLatin1(c.property));
    EXPECT_EQ(choice.items.size(), c.items);
    if (c.preselected) {
        // preselected is an index into items. value returns an empty string for an index outside
        // the list, so a wrong index shows up as a failed comparison.
        EXPECT_EQ(choice.items.value(choice.preselected), QString::fromLatin1(c.preselected));
    } else {
        EXPECT_EQ(choice.preselected, -1);
    }
    EXPECT_EQ(choice.editable, c.editable);
    EXPECT_EQ(choice.unit, c.unit);
    EXPECT_EQ(choice.picker, c.picker);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, ValueChoiceTest,
    testing::Values(ChoiceCase{"font-size", 9, nullptr, true, false, Picker::None},
                    ChoiceCase{"font-style", 2, "normal", false, false, Picker::None},
                    ChoiceCase{"font-weight", 4, "normal", false, false, Picker::None},
                    ChoiceCase{"line-height", 1, "normal", true, false, Picker::None},
                    ChoiceCase{"text-decoration", 4, "none", false, false, Picker::None},
                    ChoiceCase{"text-transform", 4, "none", false, false, Picker::None},
                    ChoiceCase{"text-align", 4, "left", false, false, Picker::None},
                    ChoiceCase{"text-indent", 1, "0", true, true, Picker::None},
                    ChoiceCase{"border-style", 7, "none", false, false, Picker::None},
                    ChoiceCase{"border-color", 18, "none", true, false, Picker::Colour},
                    ChoiceCase{"padding-left", 1, "0", true, true, Picker::None},
                    ChoiceCase{"margin", 2, "0", true, true, Picker::None},
                    ChoiceCase{"margin-top", 2, "0", true, true, Picker::None},
                    ChoiceCase{"border-top-width", 0, nullptr, true, false, Picker::None},
                    ChoiceCase{"width", 1, "auto", true, false, Picker::None},
                    ChoiceCase{"color", 17, "black", true, false, Picker::Colour},
                    ChoiceCase{"background-color", 17, "white", true, false, Picker::Colour},
                    ChoiceCase{"background-image", 0, nullptr, true, false, Picker::Image},
                    ChoiceCase{"", 0, nullptr, true, false, Picker::None}),
    NamedBy(CaseName::Field<&ChoiceCase::property, CaseName::Words>{{"empty"}}));

TEST(StyleProperties, ListsHoldTheirEntriesInOrder)
{
    // These sizes are the ones the dialog's boxes must show: 22 tags, 10 short and 29 long
    // entries. A change to a list has to be made in both places.
    EXPECT_EQ(StyleProperties::tags().size(), 22);
    EXPECT_EQ(StyleProperties::shortList().size(), 10);
    EXPECT_EQ(StyleProperties::longList().size(), 29);
    EXPECT_EQ(StyleProperties::colourNames().size(), 17);
    EXPECT_EQ(StyleProperties::colourNames().last(), QStringLiteral("brown"));
    EXPECT_EQ(StyleProperties::tags().first(), QStringLiteral("A"));
    EXPECT_EQ(StyleProperties::tags().last(), QStringLiteral("U"));
}

TEST(StyleProperties, BlockTagsUseTheLongListWhateverTheirCase)
{
    for (const char *tag : {"P", "h1", "Blockquote", "PRE", "body"})
        EXPECT_TRUE(StyleProperties::usesLongList(QString::fromLatin1(tag))) << tag;
    // PP begins with a tag of the long list but is not one, so the whole name has to match. An
    // empty tag falls to the short list.
    for (const char *tag : {"B", "A", "TD", "", "PP"})
        EXPECT_FALSE(StyleProperties::usesLongList(QString::fromLatin1(tag))) << tag;
}

TEST(StyleProperties, WholeNumbersOtherThanMinusOneTakeAUnit)
{
    // The last two are the limits of a 32-bit int, which still count. Leading spaces and a plus
    // sign are accepted as part of a number.
    for (const char *value : {"0", "12", "  5", "-2", "+7", "2147483647", "-2147483648"})
        EXPECT_TRUE(StyleProperties::takesUnit(QString::fromLatin1(value))) << value;
    // Each limit passed by one no longer counts as a number, and neither does a value with
    // anything behind the digits, be it a space, a fraction or a unit of its own.
    for (const char *value : {"-1", "", " ", "-", "auto", "12 ", "1.5", "2147483648",
                              "-2147483649", "12px"})
        EXPECT_FALSE(StyleProperties::takesUnit(QString::fromLatin1(value))) << value;
}

// ---- row editing

TEST(StyleRows, SelectorKeyAddsTheClass)
{
    // Without a class there is no dot, and the case of the tag is kept as typed; only the search
    // for a row ignores case.
    EXPECT_EQ(StyleRows::selectorKey(QStringLiteral("P"), QString()), QStringLiteral("P"));
    EXPECT_EQ(StyleRows::selectorKey(QStringLiteral("p"), QStringLiteral("intro")),
              QStringLiteral("p.intro"));
}

TEST(StyleRows, RowsAreFoundIgnoringCase)
{
    const QList<StyleRow> rows = rowsOf({{"B", "x:1; "}, {"P.Intro", "y:2; "}});
    EXPECT_EQ(StyleRows::findRow(rows, QStringLiteral("p.intro")), 1);
    EXPECT_EQ(StyleRows::findRow(rows, QStringLiteral("b")), 0);
    // The whole key is compared, so P does not find P.Intro, and -1 reports that there is no such
    // row.
    EXPECT_EQ(StyleRows::findRow(rows, QStringLiteral("P")), -1);
}

struct DeclarationCase {
    const char *name;
    const char *text;
    const char *property;
    // Offset of the name counted from zero, or -1 when the property is not declared in the text.
    int start;
    // Takes in the semicolon and one space after it where they are present; it is not compared
    // when start is -1.
    int length;
};

class FindDeclarationTest : public testing::TestWithParam<DeclarationCase>
{
};

TEST_P(FindDeclarationTest, NameBoundedBeforeAndFollowedByColon)
{
    const DeclarationCase &c = GetParam();
    const StyleRows::Span span = StyleRows::findDeclaration(QString::fromLatin1(c.text),
                                                            QString::fromLatin1(c.property));
    EXPECT_EQ(span.start, c.start);
    if (c.start >= 0) {
        EXPECT_EQ(span.length, c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, FindDeclarationTest,
    testing::Values(DeclarationCase{"Alone", "color:red; ", "color", 0, 11},
                    DeclarationCase{"AfterALongerName", "background-color:red; color:blue; ", "color", 22, 12},
                    DeclarationCase{"NameIsOnlyAPrefix", "margin-left:0pt; ", "margin", -1, 0},
                    DeclarationCase{"RightAfterASemicolon", "x:1;color:red; ", "color", 4, 11},
                    DeclarationCase{"OnTheNextLine", "x:1;\r\n  color:red; ", "color", 8, 11},
                    DeclarationCase{"SpaceBeforeTheValue", "color: red ", "color", 0, 11},
                    DeclarationCase{"AtTheEnd", "a:1; color:red;", "color", 5, 10},
                    DeclarationCase{"NoColon", "color red; ", "color", -1, 0}),
    NamedBy(CaseName::Name()));

TEST(StyleRows, AddingMakesReplacesInPlaceOrAppends)
{
    QList<StyleRow> rows;
    const auto add = [&](const char *key, const char *property, const char *value,
                         const char *unit = "") {
        // declaration joins name, value and unit and closes them with a semicolon and a space, so
        // font-size, 12 and pt give the text of the B row below. addProperty then puts it into the
        // row for the key.
        StyleRows::addProperty(rows, QString::fromLatin1(key), QString::fromLatin1(property),
                               StyleRows::declaration(QString::fromLatin1(property),
                                                      QString::fromLatin1(value),
                                                      QString::fromLatin1(unit)));
    };
    add("P.intro", "color", "red");
    add("B", "font-size", "12", "pt");
    EXPECT_EQ(rows, rowsOf({{"P.intro", "color:red; "}, {"B", "font-size:12pt; "}}));
    add("P.intro", "background-color", "white");
    // The key differs in case but finds the existing row, which keeps its own spelling. Blue
    // replaces red at the front of the row.
    add("p.INTRO", "color", "blue");
    add("P.intro", "margin-left", "0", "pt");
    // margin-left is already there and must not be taken for margin, so this one is appended as a
    // declaration of its own.
    add("P.intro", "margin", "auto");
    EXPECT_EQ(rows,
              rowsOf({{"P.intro", "color:blue; background-color:white; margin-left:0pt; margin:auto; "},
                      {"B", "font-size:12pt; "}}));
}

TEST(StyleRows, RemovingTheLastDeclarationRemovesTheRow)
{
    QList<StyleRow> rows = rowsOf({{"P", "background-color:white; color:red; "}, {"B", "x:1; "}});
    // False means that the row has no such declaration; the rows stay as they were, as the
    // comparison after the next call shows.
    EXPECT_FALSE(StyleRows::removeProperty(rows, 0, QStringLiteral("margin")));
    EXPECT_TRUE(StyleRows::removeProperty(rows, 0, QStringLiteral("color")));
    EXPECT_EQ(rows, rowsOf({{"P", "background-color:white; "}, {"B", "x:1; "}}));
    // With its last declaration gone row 0 is deleted and B moves up into its place, so an index
    // kept from before such a call may no longer fit.
    EXPECT_TRUE(StyleRows::removeProperty(rows, 0, QStringLiteral("background-color")));
    EXPECT_EQ(rows, rowsOf({{"B", "x:1; "}}));
}

// ---- the block's text

TEST(StyleBlockText, BraceStandsInTheEighteenthColumn)
{
    // Six spaces, the selector filled up to ten characters and one space make 17, so the brace
    // stands in column 18. BLOCKQUOTE fills the ten exactly; BLOCKQUOTE.wide is not cut but pushes
    // its brace to column 23. The space before the brace is kept there too, because the scan
    // refuses a rule without it.
    const QList<StyleRow> rows =
        rowsOf({{"P", "color:red; "}, {"BLOCKQUOTE", "x:1; "}, {"BLOCKQUOTE.wide", "y:2; "}});
    EXPECT_EQ(StyleBlock::ruleLines(rows),
              QStringLiteral("      P          {color:red; }\r\n"
                             "      BLOCKQUOTE {x:1; }\r\n"
                             "      BLOCKQUOTE.wide {y:2; }\r\n"));
    // The text starts with a break and ends without one, so it can be put in directly behind other
    // text. Without rows the frame of the block remains.
    EXPECT_EQ(StyleBlock::composeBlock({}),
              QStringLiteral("\r\n    <STYLE TYPE=\"text/css\">\r\n    <!--\r\n    -->\r\n    </STYLE>"));
}

namespace {

// The block as it stands in a document: the composed text without its
// leading break, and the line break that follows it.
QString writtenBlock(const QList<StyleRow> &rows)
{
    // The leading break is two characters, which mid(2) drops.
    return StyleBlock::composeBlock(rows).mid(2) + CrLf;
}

} // namespace

TEST(StyleBlockText, WrittenReadAndWrittenAgainIsTheSameText)
{
    // B appears twice with different values: the two rules must stay separate rows and keep their
    // order, or the second text would differ from the first.
    const QList<StyleRow> rows = rowsOf({{"P.intro", "color:red; margin:0pt; "},
                                         {"H1", "font-size:large; "},
                                         {"BLOCKQUOTE.wide", "x:1; "},
                                         {"B", "y:2; "},
                                         {"B", "y:3; "}});
    const QString first = writtenBlock(rows);
    // The tag follows four spaces of indentation, hence column 4.
    const StyleBlock::Scan scan = StyleBlock::scan(first, 4);
    ASSERT_TRUE(scan.carried);
    EXPECT_EQ(scan.rows, rows);
    EXPECT_EQ(writtenBlock(scan.rows), first);
    // The tags stand alone on their lines, so the removal starts at column 0, before the
    // indentation, and takes in the break after the closing tag. Removing less would leave spaces
    // or a blank line each time the block is rewritten.
    EXPECT_EQ(scan.removeFrom, 0);
    EXPECT_EQ(scan.removeTo, first.size());
    // readEnd is the start of the line that closes the comment; four spaces and the three
    // characters of the mark make 7.
    EXPECT_EQ(first.mid(scan.readEnd, 7), QStringLiteral("    -->"));
}

struct CarriedCase {
    const char *name;
    const char *block; // "<STYLE" at column styleAt of the first line
    int styleAt;
    // The rows the scan should give; blocks it should refuse leave this empty, and their test does
    // not look at it.
    std::vector<std::pair<const char *, const char *>> rows;
};

class CarriedBlockTest : public testing::TestWithParam<CarriedCase>
{
};

TEST_P(CarriedBlockTest, ReadsTheRules)
{
    const CarriedCase &c = GetParam();
    const StyleBlock::Scan scan = StyleBlock::scan(QString::fromUtf8(c.block), c.styleAt);
    ASSERT_TRUE(scan.carried);
    QList<StyleRow> rows;
    for (const auto &[selector, declarations] : c.rows)
        rows.append({QString::fromUtf8(selector), QString::fromUtf8(declarations)});
    EXPECT_EQ(scan.rows, rows);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CarriedBlockTest,
    testing::Values(
        CarriedCase{"LowerCase", "<style type=\"text/css\">\r\n<!--\r\nP {color: red}\r\n-->\r\n</style>\r\n",
                    0, {{"P", "color: red "}}},
        CarriedCase{"EmptyRule", "<STYLE>\r\n<!--\r\nP {}\r\n-->\r\n</STYLE>", 0, {{"P", " "}}},
        CarriedCase{"RuleRightAfterTheTagLine", "<STYLE>\r\nH1 {x:1; }\r\nP {y:2; }\r\n</STYLE>\r\n",
                    0, {{"H1", "x:1; "}, {"P", "y:2; "}}},
        CarriedCase{"CommentOpenedOnTheTagLine", "  <STYLE><!--\r\nP {y:2; }\r\n--></STYLE>", 2,
                    {{"P", "y:2; "}}},
        CarriedCase{"BlankLinesBetweenRules", "<STYLE>\r\n<!--\r\n\r\nP {a:1; }\r\n   \r\nB {b:2; }\r\n-->\r\n</STYLE>",
                    0, {{"P", "a:1; "}, {"B", "b:2; "}}},
        CarriedCase{"RuleOverTwoLines", "<STYLE>\r\n<!--\r\nP {a:1;\r\n   b:2}\r\n-->\r\n</STYLE>", 0,
                    {{"P", "a:1;\r\n   b:2 "}}}),
    NamedBy(CaseName::Name()));

class ByHandBlockTest : public testing::TestWithParam<CarriedCase>
{
};

TEST_P(ByHandBlockTest, IsNotCarried)
{
    const CarriedCase &c = GetParam();
    EXPECT_FALSE(StyleBlock::scan(QString::fromUtf8(c.block), c.styleAt).carried);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ByHandBlockTest,
    testing::Values(
        CarriedCase{"CssComment", "<STYLE>\r\n<!--\r\nP {a:1; } /* x */\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"AtRule", "<STYLE>\r\n<!--\r\n@import url(a.css);\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"SelectorGroup", "<STYLE>\r\n<!--\r\nH1, H2 {a:1; }\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"NoSpaceBeforeBrace", "<STYLE>\r\n<!--\r\nP{color:red}\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"BraceNotClosed", "<STYLE>\r\n<!--\r\nP {color:red\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"TwoRulesOnALine", "<STYLE>\r\n<!--\r\nP {a:1} B {b:2}\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"RuleOnTheTagLine", "<STYLE> P {a:1}\r\n</STYLE>", 0, {}},
        CarriedCase{"RuleBeforeTheClosingTag", "<STYLE>\r\n<!--\r\n-->\r\nP {a:1}</STYLE>", 0, {}},
        CarriedCase{"RuleInTheCommentLine", "<STYLE>\r\n<!-- P {a:1}\r\n-->\r\n</STYLE>", 0, {}},
        CarriedCase{"OtherAttributes", "<STYLE TYPE=\"text/css\" MEDIA=\"print\">\r\n</STYLE>", 0, {}},
        CarriedCase{"WholeBlockOnOneLine", "<STYLE>P {a:1}</STYLE>\r\n", 0, {}}),
    NamedBy(CaseName::Name()));

TEST(StyleBlockText, TextBesideTheTagsStaysOutOfTheRemoval)
{
    const QString block = QStringLiteral("<HEAD><STYLE>\r\n</STYLE></HEAD>\r\n");
    // The HEAD tag before it takes columns 0 to 5, so the style tag is at 6.
    const StyleBlock::Scan scan = StyleBlock::scan(block, 6);
    ASSERT_TRUE(scan.carried);
    // Other tags share the first and the last line, so the removal covers only the span from tag
    // to tag. Indentation and the final break are taken along only when the block has its lines to
    // itself.
    EXPECT_EQ(scan.removeFrom, 6);
    EXPECT_EQ(block.mid(scan.removeFrom, scan.removeTo - scan.removeFrom),
              QStringLiteral("<STYLE>\r\n</STYLE>"));
}
