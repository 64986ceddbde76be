// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TagMarkup.h"

#include "support/MarkupPrinters.h"
#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TagMarkup;

namespace {

// Decodes the literal as UTF-8, so a row may contain letters such as the "Ł" of the definition
// list rows and still compare equal to the QString that the builder returns.
QString expected(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One row: the fields, the markup they give and, for a block, the
// indentation of its later lines.
template <typename Fields>
struct Case {
    // Becomes part of the generated test's name, so it has to be unique within its suite and made
    // of characters that GoogleTest accepts there, without spaces or punctuation.
    const char *name;
    Fields fields;
    const char *text;
    // Last and defaulted, so a row for markup that starts at the left margin can leave it out of
    // its braces.
    const char *ind = "";

    QString indentation() const { return QString::fromLatin1(ind); }
};

// Spelling out the element type lets the nested braces of the rows initialise each Case as an
// aggregate. A bare braced list passed to testing::ValuesIn would have no type to deduce.
template <typename Fields>
using Rows = std::vector<Case<Fields>>;

// Each row prints as its name, which names its test.
template <typename Fields>
void PrintTo(const Case<Fields> &c, std::ostream *os)
{
    *os << c.name;
}

// One fixture template serves every kind of markup. The aliases below are needed because TEST_P
// pastes the fixture's name into identifiers, which a name with template arguments such as
// Markup<FontFields> does not allow.
template <typename Fields>
class Markup : public testing::TestWithParam<Case<Fields>>
{
};

using FontTag = Markup<FontFields>;
using ParagraphTag = Markup<ParagraphFields>;
using DefinitionList = Markup<DefinitionListFields>;
using Table = Markup<TableFields>;
using CellAttributes = Markup<TableCell>;
using InputTag = Markup<InputFields>;
using Textarea = Markup<TextareaFields>;
using Applet = Markup<AppletFields>;
// The blocks of the commands without fields of their own, each already built.
using Block = Markup<QString>;

// Takes both counts as text, the form in which TableFields holds them, so a row can also pass
// something that is no number, such as "x" for the columns. The other fields keep their defaults.
TableFields sized(const char *rows, const char *columns)
{
    TableFields f;
    f.rows = QString::fromLatin1(rows);
    f.columns = QString::fromLatin1(columns);
    return f;
}

// The rows and cells of "Indywidualne" mode.
TableFields individual(const char *rows, const char *columns, const QList<TableCell> &cells)
{
    // Builds on sized() and then sets the flag together with the cells, because stored cells have
    // an effect only while individualCells is true. The row WholeTableModeIgnoresTheCells covers
    // the opposite case.
    TableFields f = sized(rows, columns);
    f.individualCells = true;
    f.cells = cells;
    return f;
}

} // namespace

TEST_P(FontTag, AttributesInTheirOrder)
{
    EXPECT_EQ(fontTagBody(GetParam().fields), expected(GetParam().text));
}

// The fields are size, then colour. With both empty the result is an empty string and not a bare
// FONT, and the body has no angle brackets of its own. Verbatim pins that values are neither
// trimmed nor escaped: the inner quote and the outer spaces come out as they went in.
INSTANTIATE_TEST_SUITE_P(Fields, FontTag,
                         testing::ValuesIn(Rows<FontFields>{
                             {"Nothing", {}, ""},
                             {"SizeAndColour", {"4", "red"}, "FONT size=\"4\" color=\"red\""},
                             {"ColourOnly", {"", "#0AA0FF"}, "FONT color=\"#0AA0FF\""},
                             {"SizeOnly", {"7", ""}, "FONT size=\"7\""},
                             {"Verbatim", {"", " a\"b "}, "FONT color=\" a\"b \""}}),
                         PrintedName());

TEST_P(ParagraphTag, AlignmentWhenChosen)
{
    EXPECT_EQ(paragraphOpenTag(GetParam().fields), expected(GetParam().text));
}

// An empty alignment drops the whole attribute and leaves a plain <P>, not align="".
INSTANTIATE_TEST_SUITE_P(Fields, ParagraphTag,
                         testing::ValuesIn(Rows<ParagraphFields>{
                             {"EmptyItem", {}, "<P>"},
                             {"Center", {"center"}, "<P align=\"center\">"}}),
                         PrintedName());

TEST_P(DefinitionList, ItemsInListOrder)
{
    // definitionListText takes a column counted from 1 instead of an indentation string, so two
    // spaces of indentation become column 3 and none become column 1.
    const int column = int(GetParam().indentation().size()) + 1;
    EXPECT_EQ(definitionListText(GetParam().fields, column), expected(GetParam().text));
}

// Items sit two spaces deeper than the list, and later lines of a definition hang under its first
// character. At column 3 the <DD> follows 4 spaces and is 4 characters long, so the next line gets
// 8 spaces; at column 1 it gets 6. An empty line separates items but does not follow the last one.
// A definition ending in a line break still produces its hanging line, which then holds only the
// spaces.
INSTANTIATE_TEST_SUITE_P(Items, DefinitionList,
                         testing::ValuesIn(Rows<DefinitionListFields>{
                             {"NoItems", {}, "<DL>\r\n</DL>"},
                             {"NoItemsIndented", {}, "<DL>\r\n  </DL>", "  "},
                             {"TwoItemsEmptyLineBetween",
                              {{{"A", "x\r\ny"}, {"B", "z"}}},
                              "<DL>\r\n"
                              "  <DT>A\r\n"
                              "  <DD>x\r\n"
                              "      y\r\n"
                              "\r\n"
                              "  <DT>B\r\n"
                              "  <DD>z\r\n"
                              "</DL>"},
                             {"IndentedHangsUnderTheDefinition",
                              {{{"Ł", "a\r\nb"}}},
                              "<DL>\r\n"
                              "    <DT>Ł\r\n"
                              "    <DD>a\r\n"
                              "        b\r\n"
                              "  </DL>",
                              "  "},
                             {"FinalLineBreakLeavesAHangLine",
                              {{{"T", "d\r\n"}}},
                              "<DL>\r\n  <DT>T\r\n  <DD>d\r\n      \r\n</DL>"}}),
                         PrintedName());

TEST_P(Table, RowsAndCells)
{
    EXPECT_EQ(tableText(GetParam().fields, GetParam().indentation()), expected(GetParam().text));
}

// The opening tag is never indented, while later lines carry the indentation. A column count of
// "x" gives rows without cells. Cells are taken row by row: with 2 columns, the second stored cell
// fills the end of the first row, and positions beyond the stored ones get a plain <TD>. The
// braces list rows, columns, height, width, colour, background, border, mode and cells, so "100%"
// in third place comes out as Height.
INSTANTIATE_TEST_SUITE_P(
    Fields, Table,
    testing::ValuesIn(Rows<TableFields>{
        {"NoRows", {}, "<TABLE>\r\n  </TABLE>", "  "},
        {"TwoRowsOneColumn", sized("2", "1"),
         "<TABLE>\r\n"
         "  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
         "  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
         "</TABLE>"},
        {"RowsWithoutColumns", sized("2", "x"),
         "<TABLE>\r\n  <TR>\r\n  </TR>\r\n  <TR>\r\n  </TR>\r\n</TABLE>"},
        {"TableAttributesInTheirOrder", {"0", "", "100%", "", "red", "", "1", false, {}},
         "<TABLE Height=\"100%\" bgColor=\"red\" Border=\"1\">\r\n</TABLE>"},
        {"EveryTableAttributeIndented", {"1", "1", "10", "90%", "#00FF00", "t.gif", "2", false, {}},
         "<TABLE Height=\"10\" Width=\"90%\" bgColor=\"#00FF00\" Background=\"t.gif\""
         " Border=\"2\">\r\n"
         "    <TR>\r\n      <TD>\r\n      </TD>\r\n    </TR>\r\n"
         "  </TABLE>",
         "  "},
        {"IndividualSecondCell", individual("1", "2", {{}, {"", "50", "", "", "center", "bottom"}}),
         "<TABLE>\r\n  <TR>\r\n"
         "    <TD>\r\n    </TD>\r\n"
         "    <TD Width=\"50\" align=\"center\" valign=\"bottom\">\r\n    </TD>\r\n"
         "  </TR>\r\n</TABLE>"},
        // Cells stored for one column, read with two: cell 2 lands in row 1.
        {"CellsPastTheStoredOnesHaveNone", individual("2", "2", {{}, {"", "50", "", "", "", ""}}),
         "<TABLE>\r\n"
         "  <TR>\r\n    <TD>\r\n    </TD>\r\n    <TD Width=\"50\">\r\n    </TD>\r\n  </TR>\r\n"
         "  <TR>\r\n    <TD>\r\n    </TD>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
         "</TABLE>"},
        {"WholeTableModeIgnoresTheCells",
         {"1", "1", "", "", "", "", "", false, {{"5", "", "", "", "", ""}}},
         "<TABLE>\r\n  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n</TABLE>"}}),
    PrintedName());

TEST_P(CellAttributes, InTheirOrder)
{
    // Each attribute brings its own leading space, so the result can directly follow "<TD", and a
    // cell with no settings adds nothing at all.
    EXPECT_EQ(cellAttributes(GetParam().fields), expected(GetParam().text));
}

// Alignments are recognised by their first letter and written out in full, so "lx" gives "left"
// and "mx" gives "middle". The match is case-sensitive: "Top" writes nothing, although "top" is
// accepted. Colours and file names pass through unchanged, semicolons included.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellAttributes,
    testing::ValuesIn(Rows<TableCell>{
        {"Nothing", {}, ""},
        {"EveryField",
         {"1", "2%", "red", "a.gif", "right", "top"},
         " Height=\"1\" Width=\"2%\" bgColor=\"red\" Background=\"a.gif\""
         " align=\"right\" valign=\"top\""},
        {"OnlyFirstLettersOfAlignments",
         {"", "", "", "", "lx", "mx"},
         " align=\"left\" valign=\"middle\""},
        {"UnknownAlignmentsWriteNothing", {"", "", "", "", "x", "Top"}, ""},
        {"SemicolonsStay",
         {"", "", "r;d", "x;y.gif", "", "bottom"},
         " bgColor=\"r;d\" Background=\"x;y.gif\" valign=\"bottom\""}}),
    PrintedName());

TEST_P(InputTag, NameAndValueAlwaysThenTheUsedFields)
{
    EXPECT_EQ(inputTag(GetParam().fields), expected(GetParam().text));
}

// Name and Value appear even when empty, whereas the other optional attributes appear only when
// set. Numbers are written without quotes, but Src is quoted, which its path with a space needs.
// The builder does not filter by type: the IMAGE row still gets Checked, maxLength and Size.
INSTANTIATE_TEST_SUITE_P(
    Fields, InputTag,
    testing::ValuesIn(Rows<InputFields>{
        {"EmptyNameAndValue", {"SUBMIT", "", "", false, "", "", ""},
         "<INPUT Type=\"SUBMIT\" Name=\"\" Value=\"\">"},
        {"CheckedBox", {"CHECKBOX", "a", "1", true, "", "", ""},
         "<INPUT Type=\"CHECKBOX\" Name=\"a\" Value=\"1\" Checked>"},
        {"TextWithSizeOnly", {"TEXT", "t", "", false, "", "20", ""},
         "<INPUT Type=\"TEXT\" Name=\"t\" Value=\"\" Size=20>"},
        {"EveryAttributeInOrder", {"IMAGE", "n", "v", true, "8", "4", "C:\\a b.gif"},
         "<INPUT Type=\"IMAGE\" Name=\"n\" Value=\"v\" Checked maxLength=8 Size=4"
         " Src=\"C:\\a b.gif\">"}}),
    PrintedName());

TEST_P(Textarea, SizeWhenGivenAndTheTextVerbatim)
{
    // The text has to touch both tags. A line break or indentation added by the builder would
    // become part of the field's content.
    EXPECT_EQ(textareaText(GetParam().fields), expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Fields, Textarea,
                         testing::ValuesIn(Rows<TextareaFields>{
                             {"Nothing", {}, "<TEXTAREA></TEXTAREA>"},
                             {"ColumnsRowsAndText",
                              {"40", "3", "a\r\n  b\r\n"},
                              "<TEXTAREA Cols=40 Rows=3>a\r\n  b\r\n</TEXTAREA>"},
                             {"RowsOnly", {"", "5", ""}, "<TEXTAREA Rows=5></TEXTAREA>"}}),
                         PrintedName());

TEST_P(Applet, FourLinesOrFive)
{
    EXPECT_EQ(appletText(GetParam().fields, GetParam().indentation()), expected(GetParam().text));
}

// The closing bracket ends whichever attribute line comes last: Height without a code base,
// CodeBase with one. At two spaces of indentation, Width and Height get ten spaces, but CodeBase
// gets a single one. The path is copied unchanged, so its final backslash stands directly before
// the closing quote.
INSTANTIATE_TEST_SUITE_P(Fields, Applet,
                         testing::ValuesIn(Rows<AppletFields>{
                             {"WithoutCodeBaseIndented",
                              {"A.class", "100", "50", ""},
                              "<APPLET Code=\"A.class\"\r\n"
                              "          Width=100\r\n"
                              "          Height=50>\r\n"
                              "  </APPLET>",
                              "  "},
                             {"CodeBaseLineUnindented",
                              {"B.class", "1", "2", "C:\\klasy\\"},
                              "<APPLET Code=\"B.class\"\r\n"
                              "          Width=1\r\n"
                              "          Height=2\r\n"
                              " CodeBase=\"C:\\klasy\\\">\r\n"
                              "  </APPLET>",
                              "  "}}),
                         PrintedName());

TEST_P(Block, Text)
{
    // The field already holds the finished markup. The builders ran while the rows were being
    // created, before any test body, so only the comparison is left.
    EXPECT_EQ(GetParam().fields, expected(GetParam().text));
}

// The inner line is two spaces deeper than the closing tag: a list at two spaces puts <LI> at
// four, and a script at four leaves a line of six spaces. That line is kept although it is
// otherwise blank. An empty script language still writes Language="", unlike the optional
// attributes of the other builders.
INSTANTIATE_TEST_SUITE_P(
    Commands, Block,
    testing::ValuesIn(Rows<QString>{
        {"NumberedList", simpleListText(QStringLiteral("OL"), QStringLiteral("  ")),
         "<OL>\r\n    <LI>\r\n  </OL>"},
        {"BulletedList", simpleListText(QStringLiteral("UL"), QString()),
         "<UL>\r\n  <LI>\r\n</UL>"},
        {"Form",
         threeLineBlock(QStringLiteral("<FORM>"), QStringLiteral("  "), QStringLiteral("</FORM>"),
                        QStringLiteral("  ")),
         "<FORM>\r\n    \r\n  </FORM>"},
        {"Script", scriptBlock(QStringLiteral("JavaScript"), QStringLiteral("    ")),
         "<SCRIPT Language=\"JavaScript\">\r\n      \r\n    </SCRIPT>"},
        {"ScriptWithEmptyLanguage", scriptBlock(QString(), QString()),
         "<SCRIPT Language=\"\">\r\n  \r\n</SCRIPT>"},
        {"Image", imageTag(QStringLiteral("a.gif")), "<IMG src=\"a.gif\">"},
        {"LinkOpening", linkOpenTag(QStringLiteral("x.html")), "<A href=\"x.html\">"}}),
    PrintedName());
