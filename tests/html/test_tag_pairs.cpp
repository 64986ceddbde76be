// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/HtmlLexer.h"
#include "html/TagPairs.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using TagPairs::Result;

// Lines of a test page; with states, each line's start state is known the
// way the editor's colouring knows it, without, the search reads them.
class TestLines : public TagPairs::Lines
{
public:
    TestLines(QStringList lines, bool knowStates) : m_lines(std::move(lines))
    {
        int state = HtmlLexer::TextState;
        for (const QString &line : m_lines) {
            m_states.append(knowStates ? state : -1);
            state = HtmlLexer::scanLine(line, state);
        }
    }
    int count() const override { return int(m_lines.size()); }
    QString text(int line) override
    {
        ++read;
        return m_lines.at(line);
    }
    qsizetype length(int line) override { return m_lines.at(line).size(); }
    int startState(int line) override { return m_states.at(line); }

    int read = 0;

private:
    QStringList m_lines;
    QList<int> m_states;
};

struct Marked {
    QStringList lines;
    int caretLine = -1, caretColumn = 0;
    int partnerLine = -1, partnerColumn = 0;
};

// '|' is the caret, '^' the partner's '<'.
Marked unmark(const char *page)
{
    Marked m;
    const QStringList lines = QString::fromUtf8(page).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        while (line.contains(u'|') || line.contains(u'^')) {
            const int caret = int(line.indexOf(u'|'));
            const int partner = int(line.indexOf(u'^'));
            if (caret >= 0 && (partner < 0 || caret < partner)) {
                m.caretLine = i;
                m.caretColumn = caret;
                line.remove(caret, 1);
            } else {
                m.partnerLine = i;
                m.partnerColumn = partner;
                line.remove(partner, 1);
            }
        }
        m.lines.append(line);
    }
    return m;
}

struct PairCase {
    const char *name;
    const char *page;
    Result::Kind kind;
};

void PrintTo(const PairCase &c, std::ostream *os)
{
    *os << c.name;
}

class TagPair : public testing::TestWithParam<PairCase>
{
};

} // namespace

TEST_P(TagPair, IsFoundOrNot)
{
    const Marked m = unmark(GetParam().page);
    for (const bool knowStates : {true, false}) {
        SCOPED_TRACE(knowStates ? "states known" : "states read");
        TestLines lines(m.lines, knowStates);
        const Result r = TagPairs::find(lines, m.caretLine, m.caretColumn);
        EXPECT_EQ(r.kind, GetParam().kind);
        if (r.kind == Result::Found) {
            EXPECT_EQ(r.partner.line, m.partnerLine);
            EXPECT_EQ(r.partner.column, m.partnerColumn);
            // The partner reaches behind its '>'.
            const QString end = m.lines.at(r.partner.endLine).left(r.partner.endColumn);
            EXPECT_TRUE(end.endsWith(u'>')) << end.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TagPair,
    testing::Values(
        PairCase{"StartFindsEnd", "<|b>x^</b>", Result::Found},
        PairCase{"EndFindsStart", "^<b>x</|b>", Result::Found},
        PairCase{"CaretOnLessThan", "|<b>x^</b>", Result::Found},
        PairCase{"CaretOnGreaterThan", "<b|>x^</b>", Result::Found},
        PairCase{"CaretBehindGreaterThan", "<b>|x^</b>", Result::Found},
        PairCase{"CaretBetweenTagsTakesTheNext", "<i>^<b>|</b></i>", Result::Found},
        PairCase{"CaretInAttribute", "<a hr|ef=\"x\">y^</a>", Result::Found},
        PairCase{"CaretOutsideTags", "<b>x|y</b>", Result::NotInTag},
        PairCase{"NestingOfTheSameElement", "<div|>\n  <div>a</div>\n  <DIV><div></div></DIV>\n^</div>", Result::Found},
        PairCase{"NestingBackward", "^<div>\n  <div>a</div>\n</di|v>", Result::Found},
        PairCase{"CaseBlind", "<Table|>\n<tr><td>a</td></tr>\n^</TABLE>", Result::Found},
        PairCase{"OptionalEndPresent", "<ul><li|>a^</li><li>b</li></ul>", Result::Found},
        PairCase{"OptionalEndAbsentBeforeSibling", "<ul><li|>a\n<li>b</ul>", Result::NoPartner},
        PairCase{"OptionalEndAbsentBeforeParentEnd", "<ul><li>a<li|>b\n</ul>", Result::NoPartner},
        PairCase{"OptionalEndAroundNestedList", "<li|>a<ul><li>b</li></ul>^</li>", Result::Found},
        PairCase{"OptionalEndBackwardOverNestedList", "^<li>a<ul><li>b<li>c</ul></l|i>", Result::Found},
        PairCase{"ParagraphEndedByDiv", "<p|>text<div>x</div>", Result::NoPartner},
        PairCase{"ParagraphEndPresent", "<P|>a <b>b</b> c^</p>", Result::Found},
        PairCase{"TableCellsWithoutEnds", "<table><tr><td|>a<td>b</table>", Result::NoPartner},
        PairCase{"BodyWithoutEnd", "<html><body|>\n<p>a\n", Result::NoPartner},
        PairCase{"VoidElement", "<p>a<BR|>b</p>", Result::NoPartner},
        PairCase{"VoidImageWithAttributes", "<img src=\"a.gif\" |alt=\"x\">", Result::NoPartner},
        PairCase{"SelfClosedTag", "<div/|>", Result::NoPartner},
        PairCase{"UnmatchedTable", "<table|>\n<tr><td>a\n", Result::Unmatched},
        PairCase{"UnmatchedInsideMatched", "<div><b|>x</div>", Result::Unmatched},
        PairCase{"StrayEndTag", "a</div|>", Result::Unmatched},
        PairCase{"CommentSkipped", "<b|><!-- </b> -->x^</b>", Result::Found},
        PairCase{"CommentOverLinesSkipped", "^<b><!--\n</b>\n-->x</b|>", Result::Found},
        PairCase{"CaretInComment", "<!-- <b|> -->", Result::NotInTag},
        PairCase{"CaretInCommentOfManyLines", "<!--\n<b|>\n-->", Result::NotInTag},
        PairCase{"ScriptContentSkipped", "<b|><script>x = '</b>';</script>^</b>", Result::Found},
        PairCase{"ScriptPair", "<script|>if (a<b) document.write(\"</b>\");\n^</SCRIPT>", Result::Found},
        PairCase{"CaretInScript", "<script>document.write(\"<b|>\");</script>", Result::NotInTag},
        PairCase{"StylePair", "<style|>p > b { }^</style>", Result::Found},
        PairCase{"AttributeHoldingGreaterThan", "<a title=\"x>y\"|>z^</a>", Result::Found},
        PairCase{"CaretAfterQuotedGreaterThan", "<a title=\"x>|y\">z^</a>", Result::Found},
        PairCase{"TagOverLines", "<a\n  href=\"x\"|\n  >link^</a>", Result::Found},
        PairCase{"TagOverLinesBackward", "^<a\n href=\"x\"\n>link</a|>", Result::Found},
        PairCase{"TagBeingTyped", "<p><b|", Result::NotInTag},
        PairCase{"TagLeftWithoutItsEnd", "<b| <i>x</i>", Result::NotInTag},
        PairCase{"Declaration", "<!DOCTYPE html|>", Result::NotInTag}),
    NamedBy(CaseName::Name()));

TEST(TagPairBound, FarPartnerIsNotKnown)
{
    QStringList page{QStringLiteral("<div>")};
    for (int i = 0; i < TagPairs::MostLines + 10; ++i)
        page.append(QStringLiteral("  <p>tekst"));
    page.append(QStringLiteral("</div>"));
    TestLines lines(page, true);
    const Result r = TagPairs::find(lines, 0, 1);
    EXPECT_EQ(r.kind, Result::Unknown);
    EXPECT_EQ(r.tag, TagPairs::Place());
    EXPECT_LE(lines.read, TagPairs::MostLines + 1);
}

TEST(TagPairBound, PartnerWithinTheBoundIsFound)
{
    QStringList page{QStringLiteral("<div>")};
    for (int i = 0; i < TagPairs::MostLines / 2; ++i)
        page.append(QStringLiteral("  <p>tekst"));
    page.append(QStringLiteral("</div>"));
    TestLines lines(page, true);
    const Result r = TagPairs::find(lines, 0, 1);
    EXPECT_EQ(r.kind, Result::Found);
    EXPECT_EQ(r.partner.line, page.size() - 1);
}

TEST(TagPairBound, LinesCountByTheirCharacters)
{
    const QString line(int(TagPairs::LongestLine), u'x');
    QStringList page{QStringLiteral("<b>")};
    for (qint64 read = 0; read <= TagPairs::MostCharacters; read += line.size())
        page.append(line);
    page.append(QStringLiteral("</b>"));
    TestLines lines(page, true);
    EXPECT_EQ(TagPairs::find(lines, 0, 0).kind, Result::Unknown);
    lines = TestLines({QStringLiteral("<b>"), line, line, QStringLiteral("</b>")}, true);
    EXPECT_EQ(TagPairs::find(lines, 0, 0).kind, Result::Found);
}

TEST(TagPairBound, TooLongALineIsNotRead)
{
    const QString tags = QStringLiteral("<i>a</i>");
    const QString longLine = tags + QString(int(TagPairs::LongestLine), u'x');
    TestLines caretThere({longLine}, true);
    EXPECT_EQ(TagPairs::find(caretThere, 0, 1).kind, Result::Unknown);
    TestLines onTheWay({QStringLiteral("<b>"), longLine, QStringLiteral("</b>")}, true);
    EXPECT_EQ(TagPairs::find(onTheWay, 0, 1).kind, Result::Unknown);
}

TEST(TagPairBound, CaretFarBelowUnknownStatesIsNotKnown)
{
    // Without a known state the lines above the caret are read first.
    QStringList page;
    for (int i = 0; i < TagPairs::MostLines + 10; ++i)
        page.append(QStringLiteral("tekst"));
    page.append(QStringLiteral("<b>x</b>"));
    TestLines lines(page, false);
    EXPECT_EQ(TagPairs::find(lines, int(page.size()) - 1, 0).kind, Result::Unknown);
}

TEST(TagPairPlaces, CoverBothTags)
{
    TestLines lines({QStringLiteral("<TD class=\"a\">x</td>")}, true);
    const Result r = TagPairs::find(lines, 0, 2);
    ASSERT_EQ(r.kind, Result::Found);
    EXPECT_EQ(r.tag, (TagPairs::Place{0, 0, 0, 14}));
    EXPECT_EQ(r.partner, (TagPairs::Place{0, 15, 0, 20}));
    EXPECT_EQ(r.name, QStringLiteral("TD"));
}

// Tags that leave a search's list of open or closed elements long: each tag
// met must not go through the whole list again.
TEST(TagPairBound, ManyElementsLeftOpenAreCountedOnce)
{
    const QString cells = QStringLiteral("<td>").repeated(250);
    QStringList page{QStringLiteral("<p>")};
    for (int i = 0; i < 1900; ++i)
        page.append(cells);
    page.append(QStringLiteral("</p>"));
    TestLines lines(page, true);
    EXPECT_EQ(TagPairs::find(lines, 0, 1).kind, Result::Found);
}

TEST(TagPairBound, ManyEndTagsWithoutStartAreCountedOnce)
{
    QStringList page{QStringLiteral("<p>")};
    for (int i = 0; i < 950; ++i)
        page.append(QStringLiteral("<i>").repeated(300));
    for (int i = 0; i < 950; ++i)
        page.append(QStringLiteral("</b>").repeated(250));
    page.append(QStringLiteral("</p>"));
    TestLines lines(page, true);
    // The stray end tags leave the paragraph's start unknown to the search.
    EXPECT_EQ(TagPairs::find(lines, int(page.size()) - 1, 1).kind, Result::Unmatched);
}
