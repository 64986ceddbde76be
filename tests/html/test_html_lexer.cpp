// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/HtmlLexer.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Lines (separated by "\n") read one after another from plain text; each
// coloured span is written as its kind's letter and its text in brackets,
// lines joined with " / ".
QString spansOf(const QString &text)
{
    static const char letters[] = "TNVCESY";
    QStringList lines;
    int state = HtmlLexer::TextState;
    for (const QString &line : text.split(u'\n')) {
        std::vector<HtmlLexer::Span> spans;
        state = HtmlLexer::scanLine(line, state, &spans);
        QStringList parts;
        for (const HtmlLexer::Span &span : spans)
            parts << QString(QLatin1Char(letters[span.kind])) + u'[' + line.mid(span.start, span.length) + u']';
        lines << parts.join(u' ');
    }
    return lines.join(QStringLiteral(" / "));
}

struct LexCase {
    const char *name;
    const char *text;
    const char *spans;
};

void PrintTo(const LexCase &c, std::ostream *os)
{
    *os << c.name;
}

class HtmlLines : public testing::TestWithParam<LexCase>
{
};

} // namespace

TEST_P(HtmlLines, AreSplitIntoColouredSpans)
{
    EXPECT_EQ(spansOf(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().spans));
}

INSTANTIATE_TEST_SUITE_P(
    Markup, HtmlLines,
    testing::Values(
        LexCase{"Tags", "<B>gruby</B>", "T[<B>] T[</B>]"},
        LexCase{"QuotedValue", "<A href=\"x.html\">link</A>", "T[<A] N[href] V[\"x.html\"] T[>] T[</A>]"},
        LexCase{"BareAndSingleQuotedValues", "<IMG src=a.gif alt='a b'>",
                "T[<IMG] N[src] V[a.gif] N[alt] V['a b'] T[>]"},
        LexCase{"Entities", "a &amp; b &#224; &#xE0; &nbsp c", "E[&amp;] E[&#224;] E[&#xE0;]"},
        LexCase{"Comment", "x <!-- <B> --> y", "C[<!-- <B> -->]"},
        LexCase{"CommentOverLines", "<!-- a\nb <B>\nc --> <I>", "C[<!-- a] / C[b <B>] / C[c -->] T[<I>]"},
        LexCase{"TagOverLines", "<TABLE border=\"1\"\n  width=\"50%\">",
                "T[<TABLE] N[border] V[\"1\"] / N[width] V[\"50%\"] T[>]"},
        LexCase{"ValueOverLines", "<P title=\"a\nb\">x", "T[<P] N[title] V[\"a] / V[b\"] T[>]"},
        LexCase{"Script", "<SCRIPT>\nif (a < b) x = \"</B>\";\n</script>",
                "T[<SCRIPT>] / S[if (a < b) x = \"</B>\";] / T[</script>]"},
        LexCase{"ScriptWithSource", "<SCRIPT src=\"a.js\"></SCRIPT><B>",
                "T[<SCRIPT] N[src] V[\"a.js\"] T[></SCRIPT><B>]"},
        LexCase{"Style", "<STYLE type=\"text/css\">P { color: red }</STYLE>",
                "T[<STYLE] N[type] V[\"text/css\"] T[>] Y[P { color: red }] T[</STYLE>]"},
        LexCase{"Doctype", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">",
                "T[<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">]"},
        LexCase{"LessThanInText", "a < b, 3<4 <", ""},
        LexCase{"TagLeftOpen", "<B\n<I>x", "T[<B] / T[<I>]"},
        LexCase{"SelfClosing", "<BR/> <HR />", "T[<BR/>] T[<HR] T[/>]"},
        LexCase{"PolishText", "<P>Zażółć gęślą jaźń</P>", "T[<P>] T[</P>]"}),
    NamedBy(CaseName::Name()));

TEST(HtmlLexer, StatesFitInSixBitsWhateverTheInput)
{
    // The editor keeps a line's state in six bits of its block.
    const QString samples[] = {QStringLiteral("<SCRIPT a=\"x"), QStringLiteral("<STYLE b='y"),
                               QStringLiteral("<!-- x"), QStringLiteral("<!DOCTYPE"),
                               QStringLiteral("<P class=a"), QStringLiteral("</SCRIPT>")};
    for (const QString &first : samples) {
        int state = HtmlLexer::scanLine(first, HtmlLexer::TextState);
        EXPECT_GE(state, 0);
        EXPECT_LT(state, 63) << first.toStdString();
        for (const QString &next : samples) {
            const int after = HtmlLexer::scanLine(next, state);
            EXPECT_GE(after, 0);
            EXPECT_LT(after, 63);
        }
    }
    // A state it never made is read as plain text.
    EXPECT_EQ(HtmlLexer::scanLine(QStringLiteral("x"), 62), HtmlLexer::TextState);
}
