// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/PageOutline.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class Lines : public OutlineSource
{
public:
    explicit Lines(const QString &text) : m_lines(text.split(u'\n')) {}
    int lineCount() const override { return int(m_lines.size()); }
    QString lineText(int index) const override { return m_lines.value(index); }

private:
    QStringList m_lines;
};

// One row an entry: ". " for each level it stands under, its kind, its
// text in brackets and its 1-based line and column.
QString drawn(const std::vector<PageOutline::Entry> &entries)
{
    QStringList rows;
    for (const PageOutline::Entry &e : entries) {
        QString row;
        for (int p = e.parent; p >= 0; p = entries[p].parent)
            row += u". ";
        switch (e.kind) {
        case PageOutline::Entry::Heading: row += u'H' + QString::number(e.level); break;
        case PageOutline::Entry::Anchor: row += u"A"; break;
        case PageOutline::Entry::Form: row += u"FORM"; break;
        case PageOutline::Entry::Table: row += u"TABLE"; break;
        }
        row += QStringLiteral(" [%1] %2:%3").arg(e.text).arg(e.line + 1).arg(e.column + 1);
        rows << row;
    }
    return rows.join(u'\n');
}

struct OutlineCase {
    const char *name;
    const char *page;
    const char *outline;
};

void PrintTo(const OutlineCase &c, std::ostream *os)
{
    *os << c.name;
}

class Outline : public testing::TestWithParam<OutlineCase>
{
};

} // namespace

TEST_P(Outline, ListsTheElementsNestedUnderTheirHeadings)
{
    const Lines page(QString::fromUtf8(GetParam().page));
    EXPECT_EQ(drawn(PageOutline::of(page)), QString::fromUtf8(GetParam().outline));
}

// Read two lines a step, and a long line in pieces, the outline is the
// same as read at once.
TEST_P(Outline, ReadStepByStepIsTheSame)
{
    const Lines page(QString::fromUtf8(GetParam().page));
    PageOutline outline(page);
    int steps = 0;
    while (!outline.step(2))
        ASSERT_LT(++steps, 100000);
    EXPECT_EQ(outline.entries(), PageOutline::of(page));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Outline,
    testing::Values(
        OutlineCase{"Nothing", "", ""},
        OutlineCase{"PlainText", "Ala ma kota\n<p>i psa</p>", ""},
        OutlineCase{"HeadingsNestByLevel",
                    "<h1>Strona</h1>\n<h2>Pierwszy</h2>\n<h3>Pod</h3>\n<h2>Drugi</h2>",
                    "H1 [Strona] 1:1\n. H2 [Pierwszy] 2:1\n. . H3 [Pod] 3:1\n. H2 [Drugi] 4:1"},
        OutlineCase{"OddNesting", "<h1>a</h1><h3>b</h3>\n<h2>c</h2>\n  <h4>d</h4>\n<h1>e</h1>",
                    "H1 [a] 1:1\n. H3 [b] 1:11\n. H2 [c] 2:1\n. . H4 [d] 3:3\nH1 [e] 4:1"},
        OutlineCase{"StartsBelowTheTop", "<h3>a</h3>\n<h2>b</h2>\n<h5>c</h5>",
                    "H3 [a] 1:1\nH2 [b] 2:1\n. H5 [c] 3:1"},
        OutlineCase{"TagsInHeadingLeftOut", "<H2 class=\"x\">Ala <B>ma</B> <a href=\"k.htm\">kota</a></H2>",
                    "H2 [Ala ma kota] 1:1"},
        OutlineCase{"ReferencesRead", "<h1>Zupa&nbsp;&amp;&#32;kompot &#x142;&oacute;d&eacute;&lt;&zzz;</h1>",
                    "H1 [Zupa & kompot łódé<&zzz;] 1:1"},
        OutlineCase{"BlanksJoined", "<h1>  Dwa \t  słowa  </h1>", "H1 [Dwa słowa] 1:1"},
        OutlineCase{"AnyLetterCase", "<h1>a</H1><H2>b</h2><hR><Table SUMMARY=s></TABLE>",
                    "H1 [a] 1:1\n. H2 [b] 1:11\n. . TABLE [s] 1:25"},
        OutlineCase{"MultiLineHeading", "<h2\n class=x>Tytuł\n  na dwa\n wiersze</h2>\n<h3>dalej</h3>",
                    "H2 [Tytuł na dwa wiersze] 1:1\n. H3 [dalej] 5:1"},
        OutlineCase{"TextOnLinesOfItsOwn", "<h2>\n  Tytuł\n</h2>", "H2 [Tytuł] 1:1"},
        OutlineCase{"NoEndTag", "<h1>Tytuł\n<p>Akapit, nie tytuł</p>\n<h2>Drugi\n<h3>Trzeci</h3>",
                    "H1 [Tytuł] 1:1\n. H2 [Drugi] 3:1\n. . H3 [Trzeci] 4:1"},
        OutlineCase{"AnchorsNameAndId",
                    "<a name=\"gora\"></a>\n<h1>T</h1>\n<A ID='x1'>tu</A><a href=\"#gora\">w górę</a>"
                    "<a name=\"n\" id=\"i\">",
                    "A [gora] 1:1\nH1 [T] 2:1\n. A [x1] 3:1\n. A [n] 3:44"},
        OutlineCase{"AnchorInsideHeading", "<h2><a name=\"roz1\">Rozdział</a></h2>",
                    "H2 [Rozdział] 1:1\n. A [roz1] 1:5"},
        OutlineCase{"FormsAndTables",
                    "<h1>Dane</h1>\n<form action=\"wyslij.php\" method=post>\n<FORM name=f2><form>\n"
                    "<table id=t1><table summary=\"Ceny\" id=t2><table border=1>",
                    "H1 [Dane] 1:1\n. FORM [wyslij.php] 2:1\n. FORM [f2] 3:1\n. FORM [] 3:15\n"
                    ". TABLE [t1] 4:1\n. TABLE [Ceny] 4:14\n. TABLE [] 4:42"},
        OutlineCase{"FirstOfANameCounts", "<a name=\"\" NAME=b id=c><form name=f action=\"\" ACTION=g>",
                    "A [c] 1:1\nFORM [f] 1:24"},
        OutlineCase{"ValueOverLines", "<a name=\"dwa\nwiersze\">", "A [dwa wiersze] 1:1"},
        OutlineCase{"CommentsHoldNone", "<!-- <h1>nie</h1>\n<a name=x> -->\n<h1>tak<!-- </h1> --></h1>",
                    "H1 [tak] 3:1"},
        OutlineCase{"ScriptAndStyleHoldNone",
                    "<script>document.write('<h1>nie</h1>');\n</script><style>h1{}</style>"
                    "<SCRIPT type=x>\n<h2>nie</h2>\n</SCRIPT><h3>tak</h3>",
                    "H3 [tak] 4:10"},
        OutlineCase{"DeclarationsHoldNone", "<!DOCTYPE html\n  \"<h1>\">\n<?xml x?><h1>t</h1>",
                    "H1 [t] 3:10"},
        OutlineCase{"QuotedGreaterThan", "<a name=\"a>b\" title='<h1>'>x</a>", "A [a>b] 1:1"},
        OutlineCase{"TagLeftOpen", "<h1 <h2>b</h2>", "H1 [] 1:1\n. H2 [b] 1:5"},
        OutlineCase{"EndsInsideATag", "<h1>a</h1>\n<a name=x", "H1 [a] 1:1\n. A [x] 2:1"},
        OutlineCase{"LongTextCut",
                    "<h1>0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 "
                    "0123456789</h1>",
                    "H1 [0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 "
                    "012…] 1:1"},
        OutlineCase{"StrayMarks", "a < b > c </ h1> <1> &amp <h6>x</h6>", "H6 [x] 1:27"}),
    NamedBy(CaseName::Name()));

// A page on one line of 200,000 characters is read in pieces; the places
// stay those of the line.
TEST(OutlineLongLine, KeepsItsColumns)
{
    QString line;
    for (int i = 0; i < 2000; ++i)
        line += QStringLiteral("<h2>Rozdział %1</h2><p>").arg(i, 4, 10, QChar(u'0')) + QString(60, u'x') + QStringLiteral("</p>");
    const Lines page(line);
    PageOutline outline(page);
    ASSERT_FALSE(outline.step(1));
    while (!outline.step(1)) {
    }
    const std::vector<PageOutline::Entry> &entries = outline.entries();
    ASSERT_EQ(entries.size(), 2000U);
    const int width = int(line.size() / 2000);
    for (int i : {0, 1, 999, 1999}) {
        EXPECT_EQ(entries[i].text, QStringLiteral("Rozdział %1").arg(i, 4, 10, QChar(u'0')));
        EXPECT_EQ(entries[i].column, i * width);
        EXPECT_EQ(entries[i].parent, -1);
    }
}

// A heading without its end tag gives the text of a few lines at most.
TEST(OutlineOpenHeading, StopsReadingItsText)
{
    QString text = QStringLiteral("<h1>a");
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("\n<b>x</b>");
    const Lines page(text);
    const std::vector<PageOutline::Entry> entries = PageOutline::of(page);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_LE(entries[0].text.size(), PageOutline::MaxText + 1);
    EXPECT_TRUE(entries[0].text.startsWith(u"a x x"));
}

// A page of very many headings keeps the first ones and counts the rest.
TEST(OutlineManyHeadings, KeepsTheFirstAndCountsTheOthers)
{
    QStringList lines;
    for (int i = 0; i < PageOutline::MaxEntries + 5; ++i)
        lines << QStringLiteral("<h3>%1</h3><a name=x%1>").arg(i);
    const Lines page(lines.join(u'\n'));
    PageOutline outline(page);
    while (!outline.step(1000)) {
    }
    ASSERT_EQ(outline.entries().size(), size_t(PageOutline::MaxEntries));
    EXPECT_EQ(outline.leftOut(), PageOutline::MaxEntries + 10);
    EXPECT_EQ(outline.entries().back().text, QStringLiteral("x4999"));
}
