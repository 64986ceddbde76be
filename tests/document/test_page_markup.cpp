// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageMarkup.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace PageMarkup;

namespace {

// Checks the text builders of PageMarkup directly, with no dialog or editor. Small functions fill
// the field structures, and the tests compare the resulting tags and pages character by character,
// including quotes, blanks and line breaks. Single tags are checked through tables of cases, whole
// pages one test at a time.
struct BodyCase {
    const char *what;
    BodyFields fields;
    const char *tag;
};

void PrintTo(const BodyCase &c, std::ostream *os)
{
    *os << c.what;
}

class BodyTag : public testing::TestWithParam<BodyCase>
{
};

struct FrameCase {
    const char *what;
    FrameFields fields;
    const char *attributes;
};

void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << c.what;
}

class FrameAttributes : public testing::TestWithParam<FrameCase>
{
};

// Sets a margin to the text 0, which is not empty and so must be written, while the top margin
// stays empty and must be left out.
BodyFields zeroMargin()
{
    BodyFields f;
    f.bgColor = QStringLiteral("red");
    f.leftMargin = QStringLiteral("10");
    f.rightMargin = QStringLiteral("0");
    return f;
}

// The quote inside the value is not escaped and the outer blanks are not trimmed.
BodyFields verbatim()
{
    BodyFields f;
    f.bgColor = QStringLiteral(" a\"b ");
    f.noScrollBar = true;
    return f;
}

FrameFields scrollingOnly()
{
    FrameFields f;
    f.scrolling = QStringLiteral("no");
    return f;
}

// Sets only the value: cols is already on and rows off in a fresh FramesetFields, so cols alone
// appears in the tag.
FramesetFields startingValues()
{
    FramesetFields f;
    f.colsValue = QStringLiteral("50%,50%");
    return f;
}

} // namespace

TEST_P(BodyTag, AttributesInTheirOrder)
{
    EXPECT_EQ(BodyStartTag(GetParam().fields), QString::fromUtf8(GetParam().tag));
}

// The full case fills BodyFields by position, so reordering its members would move values to other
// attributes. The tag begins with its two-blank indent and has no line break.
INSTANTIATE_TEST_SUITE_P(
    Fields, BodyTag,
    testing::Values(
        BodyCase{"nothing", {}, "  <BODY>"},
        BodyCase{"zero margin is written", zeroMargin(),
                 "  <BODY bgColor=\"red\" leftMargin=\"10\" rightMargin=\"0\">"},
        BodyCase{"every field",
                 {"#0AA0FF", "C:/t.gif", "white", "blue", "red", "purple", "1", "2", "3", true},
                 "  <BODY bgColor=\"#0AA0FF\" background=\"C:/t.gif\" text=\"white\" link=\"blue\""
                 " alink=\"red\" vlink=\"purple\" leftMargin=\"1\" rightMargin=\"2\" topMargin=\"3\""
                 " scroll=\"no\">"},
        BodyCase{"values verbatim", verbatim(),
                 "  <BODY bgColor=\" a\"b \" scroll=\"no\">"}), PrintedName());

TEST_P(FrameAttributes, AttributesInTheirOrder)
{
    EXPECT_EQ(frameAttributeText(GetParam().fields), QString::fromUtf8(GetParam().attributes));
}

// Margins and scrolling are quoted, while border and borderColor are not. The text begins with a
// blank, or is empty when no field is set.
INSTANTIATE_TEST_SUITE_P(
    Fields, FrameAttributes,
    testing::Values(FrameCase{"nothing", {}, ""},
                    FrameCase{"scrolling only", scrollingOnly(), " scrolling=\"no\""},
                    FrameCase{"every field", {"4", "5", "auto", true, "2", "red", true},
                              " marginWidth=\"4\" marginHeight=\"5\" scrolling=\"auto\" noresize"
                              " border=2 borderColor=red frameBorder=0"}), PrintedName());

// Nine lines need eight breaks, so nothing follows the closing HTML tag. The body tag is passed in
// already indented.
TEST(PageMarkup, PlainPageIsNineLinesWithoutFinalBreak)
{
    EXPECT_EQ(plainPage(QStringLiteral("  <BODY>")),
              QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n  <BODY>\r\n\r\n  </BODY>\r\n</HTML>"));
}

TEST(PageMarkup, FramesetWithStartingValuesAndOneFrame)
{
    FramesetFields f = startingValues();
    // The second and third members are the name and the ready attribute text. Left empty, they add
    // nothing to the FRAME line, not even a blank.
    f.frames = {{QStringLiteral("a.htm"), QString(), QString()}};
    EXPECT_EQ(framesetPage(f), QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n"
                                              "  <FRAMESET cols=\"50%,50%\">\r\n"
                                              "    <FRAME src=\"a.htm\">\r\n"
                                              "  </FRAMESET>\r\n  <NOFRAMES>\r\n\r\n  </NOFRAMES>\r\n</HTML>"));
}

TEST(PageMarkup, FramesetTagColsBeforeRowsThenGeneralParameters)
{
    FramesetFields f = startingValues();
    f.rows = true; // an empty value is still written
    f.border = QStringLiteral("3");
    f.borderColor = QStringLiteral("red");
    f.noBorder = true;
    // The breaks around the tag are part of the search text, so anything extra before or after it
    // on its line would fail.
    EXPECT_TRUE(framesetPage(f).contains(
        QStringLiteral("\r\n  <FRAMESET cols=\"50%,50%\" rows=\"\" border=3 borderColor=red frameBorder=0>\r\n"
                       "  </FRAMESET>\r\n")));
}

TEST(PageMarkup, FrameLineHoldsSourceNameThenAttributes)
{
    FramesetFields f = startingValues();
    // The cols value is still filled in, which shows that the flag and not the value decides
    // whether the attribute is written.
    f.cols = false;
    f.rows = true;
    f.rowsValue = QStringLiteral("*,*");
    // The attribute text brings its own leading blank and is appended as it is, after the name or,
    // without one, directly after the source.
    f.frames = {{QStringLiteral("a.htm"), QStringLiteral("main"), QStringLiteral(" scrolling=\"no\"")},
                {QStringLiteral("b.htm"), QString(), QStringLiteral(" noresize")}};
    EXPECT_TRUE(framesetPage(f).contains(QStringLiteral("  <FRAMESET rows=\"*,*\">\r\n"
                                                        "    <FRAME src=\"a.htm\" name=\"main\" scrolling=\"no\">\r\n"
                                                        "    <FRAME src=\"b.htm\" noresize>\r\n"
                                                        "  </FRAMESET>\r\n")));
}

// The frameset tag closes as "border=3 >", with a blank that framesetPage does not write. The
// given body tag is put inside NOFRAMES, followed by a blank line and its closing tag.
TEST(PageMarkup, FramesetWithBodyEndsItsTagInBlankBracketAndKeepsGeneralParameters)
{
    FramesetFields f = startingValues();
    f.border = QStringLiteral("3");
    f.frames = {{QStringLiteral("a.htm"), QString(), QString()}};
    EXPECT_EQ(framesetPageWithBody(f, QStringLiteral("  <BODY text=\"red\">")),
              QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n"
                             "  <FRAMESET cols=\"50%,50%\" border=3 >\r\n"
                             "    <FRAME src=\"a.htm\">\r\n"
                             "  </FRAMESET>\r\n  <NOFRAMES>\r\n  <BODY text=\"red\">\r\n\r\n"
                             "  </BODY>\r\n  </NOFRAMES>\r\n</HTML>"));
}
