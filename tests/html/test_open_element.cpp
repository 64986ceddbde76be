// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/OpenElement.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct OpenCase {
    const char *name;
    const char *before;
    // The open element's name as written; empty: nothing open.
    const char *open;
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class InnermostOpen : public testing::TestWithParam<OpenCase>
{
};

} // namespace

TEST_P(InnermostOpen, IsFoundFromTheEnd)
{
    const OpenElement::Result r = OpenElement::innermost(QString::fromUtf8(GetParam().before), true);
    const QString open = QString::fromUtf8(GetParam().open);
    if (open.isEmpty()) {
        EXPECT_EQ(r.kind, OpenElement::Result::NothingOpen) << r.name.toStdString();
    } else {
        EXPECT_EQ(r.kind, OpenElement::Result::Found);
        EXPECT_EQ(r.name, open);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markup, InnermostOpen,
    testing::Values(
        OpenCase{"Single", "<P>tekst", "P"},
        OpenCase{"Nested", "<TABLE>\r\n  <TR>\r\n    <TD>a", "TD"},
        OpenCase{"ClosedChildSkipped", "<UL><LI>a</LI>", "UL"},
        OpenCase{"ClosedNestedSkipped", "<div><p><b>x</b></p>", "div"},
        OpenCase{"LowerCaseKept", "<Table><tr><td>x</td></tr>", "Table"},
        OpenCase{"VoidElementsSkipped", "<P>a<BR><IMG src=\"x.gif\"><HR><INPUT type=text><META x><LINK y>", "P"},
        OpenCase{"SelfClosedSkipped", "<p>a<br/><span/>", "p"},
        OpenCase{"CommentSkipped", "<EM>a<!-- <B> -->", "EM"},
        OpenCase{"CommentWithEndTagSkipped", "<EM>a<!-- </EM> -->b", "EM"},
        OpenCase{"InsideOpenComment", "<I>a<!-- <B>", "I"},
        OpenCase{"ScriptContentSkipped", "<BODY><SCRIPT>if (a<b) x = \"<P>\";</SCRIPT>", "BODY"},
        OpenCase{"StyleContentSkipped", "<div><style>p > b { }</style>", "div"},
        OpenCase{"InsideScript", "<BODY><Script>document.write(\"<B>\"", "Script"},
        OpenCase{"QuotedGreaterThan", "<SPAN title=\"a > b\">x", "SPAN"},
        OpenCase{"OmittedEndInsideClosed", "<DIV><UL><LI>a<LI>b</UL>", "DIV"},
        OpenCase{"DeclarationSkipped", "<!DOCTYPE html><html>", "html"},
        OpenCase{"TagBeingTyped", "<TD><B", "TD"},
        OpenCase{"AllClosed", "<B>x</B> tekst", ""},
        OpenCase{"PlainText", "a > b", ""},
        OpenCase{"Empty", "", ""},
        // At the text's first character a search "from one before it" must
        // find nothing, not search the whole text again.
        OpenCase{"ScriptEndAtStart", "</script><script></script>", ""},
        OpenCase{"StyleEndAtStart", "</style><style></style>", ""},
        OpenCase{"ScriptEndAlone", "</script>", ""},
        OpenCase{"StyleEndAlone", "</STYLE>", ""},
        OpenCase{"StrayScriptEndClosesNothing", "<div></SCRIPT>x", "div"},
        OpenCase{"StrayStyleEndClosesNothing", "<em></style>", "em"},
        OpenCase{"QuoteAtStart", "\"><\"", ""},
        OpenCase{"QuoteAtStartThenText", "\"a>b<\"", ""},
        OpenCase{"SingleQuoteAtStart", "'><'", ""},
        OpenCase{"CommentEndAtStart", "--><p>", "p"},
        OpenCase{"CommentEndAlone", "-->", ""},
        OpenCase{"EmptyComment", "<!---->", ""},
        OpenCase{"AfterEmptyComment", "<i><!---->", "i"},
        OpenCase{"AbruptComment", "<!--><b>x", "b"},
        OpenCase{"AbruptCommentWithDash", "<!---><b>x", "b"},
        OpenCase{"AbruptCommentAtEnd", "<u><!-->", "u"},
        // A start tag that meets no innermost end tag has the names below it
        // counted; the counts follow the end tags read and met afterwards.
        OpenCase{"OuterEndTagMetPastAStrayOne", "<x><ul><li></b></ul>", "x"},
        OpenCase{"CountedAndLaterEndTagsMet", "<x><ol><li><p></p></ol><i></i><ul><li></ul>", "x"},
        OpenCase{"MetEndTagCountsNoMore", "<x><b></y><b></i><u></b>", ""},
        OpenCase{"EndTagNamesInAnyCase", "<Div><UL><li></ul></dIV>", ""}),
    NamedBy(CaseName::Name()));

TEST(InnermostOpenPart, NeedsMoreTextWhenItBeginsInsideMarkup)
{
    // The start tag of the open element, or the start of a comment or of a
    // tag, lies before the text read.
    EXPECT_EQ(OpenElement::innermost(u"a</B> b", false).kind, OpenElement::Result::NeedMore);
    EXPECT_EQ(OpenElement::innermost(u"x --> b", false).kind, OpenElement::Result::NeedMore);
    EXPECT_EQ(OpenElement::innermost(u"b\">x", false).kind, OpenElement::Result::NeedMore);
    EXPECT_EQ(OpenElement::innermost(u"<P>x", false).name, QStringLiteral("P"));
    // A line that begins with a quote, or with the end of a raw element.
    EXPECT_EQ(OpenElement::innermost(u"\"a>b<\"", false).kind, OpenElement::Result::NeedMore);
    EXPECT_EQ(OpenElement::innermost(u"</script><script></script>", false).kind, OpenElement::Result::NeedMore);
    EXPECT_EQ(OpenElement::innermost(u"</style><b>", false).name, QStringLiteral("b"));
}

TEST(InnermostOpenPart, ReadsLongRunsOfUnmatchedMarkupOnce)
{
    // Start tags left open inside end tags that name none of them, comment
    // ends and raw end tags without a start: each is passed in one step,
    // however many came before (such pages took minutes when each was
    // looked up among all of them).
    const int n = 200000;
    QString unclosed;
    for (int k = 0; k < n; ++k)
        unclosed += QStringLiteral("<p>");
    for (int k = 0; k < n; ++k)
        unclosed += QStringLiteral("</b>");
    EXPECT_EQ(OpenElement::innermost(unclosed, true).kind, OpenElement::Result::NothingOpen);

    QString stray = QStringLiteral("<i>");
    for (int k = 0; k < n; ++k)
        stray += QStringLiteral("--></style></SCRIPT>x");
    const OpenElement::Result r = OpenElement::innermost(stray, true);
    EXPECT_EQ(r.kind, OpenElement::Result::Found);
    EXPECT_EQ(r.name, QStringLiteral("i"));
}
