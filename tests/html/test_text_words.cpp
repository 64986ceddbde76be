// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/TextWords.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The words of lines (separated by "\n") read one after another, joined
// by spaces.
QString wordsOf(const QString &text)
{
    QStringList out;
    int state = HtmlLexer::TextState;
    for (const QString &line : text.split(u'\n')) {
        std::vector<HtmlLexer::Span> spans;
        const int next = HtmlLexer::scanLine(line, state, &spans);
        for (const TextWords::Word &w : TextWords::words(line, spans))
            out << line.mid(w.start, w.length);
        EXPECT_EQ(TextWords::words(line, state), TextWords::words(line, spans));
        state = next;
    }
    return out.join(u' ');
}

struct WordsCase {
    const char *name;
    const char *text;
    const char *words;
};

void PrintTo(const WordsCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpelledWords : public testing::TestWithParam<WordsCase>
{
};

} // namespace

TEST_P(SpelledWords, AreOnlyThoseOfTheText)
{
    EXPECT_EQ(wordsOf(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(
    Markup, SpelledWords,
    testing::Values(
        WordsCase{"PlainText", "Zażółć gęślą jaźń.", "Zażółć gęślą jaźń"},
        WordsCase{"TagsAndAttributes", "<P class=\"wstep\" id=x>Ala <B>ma</B> kota</P>", "Ala ma kota"},
        WordsCase{"AltAndTitleCount", "<IMG src=\"kot.gif\" alt=\"Rudy kot\" TITLE='mruczek'>", "Rudy kot mruczek"},
        WordsCase{"OtherValuesDoNot", "<A href=\"strona.htm\" name=\"kotwica\">tu</A>", "tu"},
        WordsCase{"Entities", "za&oacute;ł&nbsp;kot &amp; pies&nbsp;&#243;w", "kot pies"},
        WordsCase{"Comments", "przed<!-- ukryty tekst -->po", "przed po"},
        WordsCase{"CommentOverLines", "a <!-- jeden\ndwa --> trzy", "a trzy"},
        WordsCase{"Script", "<SCRIPT>var slowo = 1;</SCRIPT>tekst", "tekst"},
        WordsCase{"ScriptOverLines", "<script>\nalert(\"tekst\")\n</script>koniec", "koniec"},
        WordsCase{"Style", "<style>p { color: red }</style>", ""},
        WordsCase{"TagOverLines", "<IMG src=\"a.gif\"\n alt=\"opis obrazka\">po", "opis obrazka po"},
        WordsCase{"DigitsAndAddresses", "abc123 k2 jan@poczta.pl słowo", "pl słowo"}),
    NamedBy(CaseName::Name()));
