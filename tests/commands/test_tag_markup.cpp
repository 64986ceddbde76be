#include "commands/TagMarkup.h"

#include "MarkupPrinters.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace TagMarkup;

namespace {

// Each case row names itself, so that its test has a short, stable name;
// the row prints as its name too.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

template <typename Case>
    requires requires(const Case &c) { c.name; }
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

QString expected(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct FontCase {
    const char *name;
    FontFields fields;
    const char *body;
};

class FontTag : public testing::TestWithParam<FontCase>
{
};

struct ParagraphCase {
    const char *name;
    ParagraphFields fields;
    const char *tag;
};

class ParagraphTag : public testing::TestWithParam<ParagraphCase>
{
};

struct DefinitionListCase {
    const char *name;
    DefinitionListFields fields;
    int column;
    const char *text;
};

class DefinitionList : public testing::TestWithParam<DefinitionListCase>
{
};

struct TableCase {
    const char *name;
    TableFields fields;
    const char *ind;
    const char *text;
};

class Table : public testing::TestWithParam<TableCase>
{
};

struct CellCase {
    const char *name;
    TableCell cell;
    const char *attributes;
};

class CellAttributes : public testing::TestWithParam<CellCase>
{
};

struct InputCase {
    const char *name;
    InputFields fields;
    const char *tag;
};

class InputTag : public testing::TestWithParam<InputCase>
{
};

struct TextareaCase {
    const char *name;
    TextareaFields fields;
    const char *text;
};

class Textarea : public testing::TestWithParam<TextareaCase>
{
};

struct AppletCase {
    const char *name;
    AppletFields fields;
    const char *ind;
    const char *text;
};

class Applet : public testing::TestWithParam<AppletCase>
{
};

// The blocks of the commands without a dialog of fields, each already built.
struct BlockCase {
    const char *name;
    QString built;
    const char *text;
};

class Block : public testing::TestWithParam<BlockCase>
{
};

TableFields sized(const char *rows, const char *columns)
{
    TableFields f;
    f.rows = QString::fromLatin1(rows);
    f.columns = QString::fromLatin1(columns);
    return f;
}

TableFields wholeTableLooks()
{
    TableFields f = sized("0", "");
    f.height = QStringLiteral("100%");
    f.color = QStringLiteral("red");
    f.border = QStringLiteral("1");
    return f;
}

TableFields everyTableAttribute()
{
    TableFields f = sized("1", "1");
    f.height = QStringLiteral("10");
    f.width = QStringLiteral("90%");
    f.color = QStringLiteral("#00FF00");
    f.background = QStringLiteral("t.gif");
    f.border = QStringLiteral("2");
    return f;
}

TableFields secondCellOnly()
{
    TableFields f = sized("1", "2");
    f.individualCells = true;
    f.cells = {TableCell(), {"", "50", "", "", "center", "bottom"}};
    return f;
}

// Cells stored for one column, read with two: cell 2 lands in row 1.
TableFields cellsReaddressed()
{
    TableFields f = sized("2", "2");
    f.individualCells = true;
    f.cells = {TableCell(), {"", "50", "", "", "", ""}};
    return f;
}

TableFields cellsInWholeTableMode()
{
    TableFields f = sized("1", "1");
    f.cells = {{"5", "", "", "", "", ""}};
    return f;
}

InputFields input(const char *type, const char *name, const char *value)
{
    InputFields f;
    f.type = QString::fromLatin1(type);
    f.name = QString::fromLatin1(name);
    f.value = QString::fromLatin1(value);
    return f;
}

InputFields checkedBox()
{
    InputFields f = input("CHECKBOX", "a", "1");
    f.checked = true;
    return f;
}

InputFields textWithSize()
{
    InputFields f = input("TEXT", "t", "");
    f.size = QStringLiteral("20");
    return f;
}

InputFields everyAttribute()
{
    InputFields f = input("IMAGE", "n", "v");
    f.checked = true;
    f.maxLength = QStringLiteral("8");
    f.size = QStringLiteral("4");
    f.picture = QStringLiteral("C:\\a b.gif");
    return f;
}

} // namespace

TEST_P(FontTag, AttributesInTheirOrder)
{
    EXPECT_EQ(fontTagBody(GetParam().fields), expected(GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FontTag,
    testing::Values(FontCase{"Nothing", {}, ""},
                    FontCase{"SizeAndColour", {"4", "red"}, "FONT size=\"4\" color=\"red\""},
                    FontCase{"ColourOnly", {"", "#0AA0FF"}, "FONT color=\"#0AA0FF\""},
                    FontCase{"SizeOnly", {"7", ""}, "FONT size=\"7\""},
                    FontCase{"Verbatim", {"", " a\"b "}, "FONT color=\" a\"b \""}),
    CaseName());

TEST_P(ParagraphTag, AlignmentWhenChosen)
{
    EXPECT_EQ(paragraphOpenTag(GetParam().fields), expected(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(Fields, ParagraphTag,
                         testing::Values(ParagraphCase{"EmptyItem", {}, "<P>"},
                                         ParagraphCase{"Center", {"center"},
                                                       "<P align=\"center\">"}),
                         CaseName());

TEST_P(DefinitionList, ItemsInListOrder)
{
    EXPECT_EQ(definitionListText(GetParam().fields, GetParam().column),
              expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Items, DefinitionList,
    testing::Values(
        DefinitionListCase{"NoItems", {}, 1, "<DL>\r\n</DL>"},
        DefinitionListCase{"NoItemsIndented", {}, 3, "<DL>\r\n  </DL>"},
        DefinitionListCase{"TwoItemsEmptyLineBetween",
                           {{{"A", "x\r\ny"}, {"B", "z"}}},
                           1,
                           "<DL>\r\n"
                           "  <DT>A\r\n"
                           "  <DD>x\r\n"
                           "      y\r\n"
                           "\r\n"
                           "  <DT>B\r\n"
                           "  <DD>z\r\n"
                           "</DL>"},
        DefinitionListCase{"IndentedHangsUnderTheDefinition",
                           {{{"Ł", "a\r\nb"}}},
                           3,
                           "<DL>\r\n"
                           "    <DT>Ł\r\n"
                           "    <DD>a\r\n"
                           "        b\r\n"
                           "  </DL>"},
        DefinitionListCase{"FinalLineBreakLeavesAHangLine",
                           {{{"T", "d\r\n"}}},
                           1,
                           "<DL>\r\n  <DT>T\r\n  <DD>d\r\n      \r\n</DL>"}),
    CaseName());

TEST_P(Table, RowsAndCells)
{
    EXPECT_EQ(tableText(GetParam().fields, QString::fromLatin1(GetParam().ind)),
              expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Table,
    testing::Values(
        TableCase{"NoRows", {}, "  ", "<TABLE>\r\n  </TABLE>"},
        TableCase{"TwoRowsOneColumn", sized("2", "1"), "",
                  "<TABLE>\r\n"
                  "  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
                  "  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
                  "</TABLE>"},
        TableCase{"RowsWithoutColumns", sized("2", "x"), "",
                  "<TABLE>\r\n  <TR>\r\n  </TR>\r\n  <TR>\r\n  </TR>\r\n</TABLE>"},
        TableCase{"TableAttributesInTheirOrder", wholeTableLooks(), "",
                  "<TABLE Height=\"100%\" bgColor=\"red\" Border=\"1\">\r\n</TABLE>"},
        TableCase{"EveryTableAttributeIndented", everyTableAttribute(), "  ",
                  "<TABLE Height=\"10\" Width=\"90%\" bgColor=\"#00FF00\" Background=\"t.gif\""
                  " Border=\"2\">\r\n"
                  "    <TR>\r\n      <TD>\r\n      </TD>\r\n    </TR>\r\n"
                  "  </TABLE>"},
        TableCase{"IndividualSecondCell", secondCellOnly(), "",
                  "<TABLE>\r\n  <TR>\r\n"
                  "    <TD>\r\n    </TD>\r\n"
                  "    <TD Width=\"50\" align=\"center\" valign=\"bottom\">\r\n    </TD>\r\n"
                  "  </TR>\r\n</TABLE>"},
        TableCase{"CellsPastTheStoredOnesHaveNone", cellsReaddressed(), "",
                  "<TABLE>\r\n"
                  "  <TR>\r\n    <TD>\r\n    </TD>\r\n    <TD Width=\"50\">\r\n    </TD>\r\n"
                  "  </TR>\r\n"
                  "  <TR>\r\n    <TD>\r\n    </TD>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n"
                  "</TABLE>"},
        TableCase{"WholeTableModeIgnoresTheCells", cellsInWholeTableMode(), "",
                  "<TABLE>\r\n  <TR>\r\n    <TD>\r\n    </TD>\r\n  </TR>\r\n</TABLE>"}),
    CaseName());

TEST_P(CellAttributes, InTheirOrder)
{
    EXPECT_EQ(cellAttributes(GetParam().cell), expected(GetParam().attributes));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellAttributes,
    testing::Values(
        CellCase{"Nothing", {}, ""},
        CellCase{"EveryField",
                 {"1", "2%", "red", "a.gif", "right", "top"},
                 " Height=\"1\" Width=\"2%\" bgColor=\"red\" Background=\"a.gif\""
                 " align=\"right\" valign=\"top\""},
        CellCase{"OnlyFirstLettersOfAlignments",
                 {"", "", "", "", "lx", "mx"},
                 " align=\"left\" valign=\"middle\""},
        CellCase{"UnknownAlignmentsWriteNothing", {"", "", "", "", "x", "centre"}, ""},
        CellCase{"SemicolonsStay",
                 {"", "", "r;d", "x;y.gif", "", "bottom"},
                 " bgColor=\"r;d\" Background=\"x;y.gif\" valign=\"bottom\""}),
    CaseName());

TEST_P(InputTag, NameAndValueAlwaysThenTheUsedFields)
{
    EXPECT_EQ(inputTag(GetParam().fields), expected(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, InputTag,
    testing::Values(
        InputCase{"EmptyNameAndValue", input("SUBMIT", "", ""),
                  "<INPUT Type=\"SUBMIT\" Name=\"\" Value=\"\">"},
        InputCase{"CheckedBox", checkedBox(),
                  "<INPUT Type=\"CHECKBOX\" Name=\"a\" Value=\"1\" Checked>"},
        InputCase{"TextWithSizeOnly", textWithSize(),
                  "<INPUT Type=\"TEXT\" Name=\"t\" Value=\"\" Size=20>"},
        InputCase{"EveryAttributeInOrder", everyAttribute(),
                  "<INPUT Type=\"IMAGE\" Name=\"n\" Value=\"v\" Checked maxLength=8 Size=4"
                  " Src=\"C:\\a b.gif\">"}),
    CaseName());

TEST_P(Textarea, SizeWhenGivenAndTheTextVerbatim)
{
    EXPECT_EQ(textareaText(GetParam().fields), expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Textarea,
    testing::Values(TextareaCase{"Nothing", {}, "<TEXTAREA></TEXTAREA>"},
                    TextareaCase{"ColumnsRowsAndText", {"40", "3", "a\r\n  b\r\n"},
                                 "<TEXTAREA Cols=40 Rows=3>a\r\n  b\r\n</TEXTAREA>"},
                    TextareaCase{"RowsOnly", {"", "5", ""}, "<TEXTAREA Rows=5></TEXTAREA>"}),
    CaseName());

TEST_P(Applet, FourLinesOrFive)
{
    EXPECT_EQ(appletText(GetParam().fields, QString::fromLatin1(GetParam().ind)),
              expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Applet,
    testing::Values(
        AppletCase{"WithoutCodeBaseIndented", {"A.class", "100", "50", ""}, "  ",
                   "<APPLET Code=\"A.class\"\r\n"
                   "          Width=100\r\n"
                   "          Height=50>\r\n"
                   "  </APPLET>"},
        AppletCase{"CodeBaseLineUnindented", {"B.class", "1", "2", "C:\\klasy\\"}, "  ",
                   "<APPLET Code=\"B.class\"\r\n"
                   "          Width=1\r\n"
                   "          Height=2\r\n"
                   " CodeBase=\"C:\\klasy\\\">\r\n"
                   "  </APPLET>"}),
    CaseName());

TEST_P(Block, Text)
{
    EXPECT_EQ(GetParam().built, expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Block,
    testing::Values(
        BlockCase{"NumberedList", simpleListText(QStringLiteral("OL"), QStringLiteral("  ")),
                  "<OL>\r\n    <LI>\r\n  </OL>"},
        BlockCase{"BulletedList", simpleListText(QStringLiteral("UL"), QString()),
                  "<UL>\r\n  <LI>\r\n</UL>"},
        BlockCase{"Form",
                  threeLineBlock(QStringLiteral("<FORM>"), QStringLiteral("  "),
                                 QStringLiteral("</FORM>"), QStringLiteral("  ")),
                  "<FORM>\r\n    \r\n  </FORM>"},
        BlockCase{"Script", scriptBlock(QStringLiteral("JavaScript"), QStringLiteral("    ")),
                  "<SCRIPT Language=\"JavaScript\">\r\n      \r\n    </SCRIPT>"},
        BlockCase{"ScriptWithEmptyLanguage", scriptBlock(QString(), QString()),
                  "<SCRIPT Language=\"\">\r\n  \r\n</SCRIPT>"},
        BlockCase{"Image", imageTag(QStringLiteral("a.gif")), "<IMG src=\"a.gif\">"},
        BlockCase{"LinkOpening", linkOpenTag(QStringLiteral("x.html")), "<A href=\"x.html\">"}),
    CaseName());
