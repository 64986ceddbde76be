// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CodePage.h"
#include "html/HtmlColouring.h"
#include "checks/SpellChecker.h"
#include "checks/SpellingMarks.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

bool haveDictionary()
{
    return SpellChecker::isInstalled(SpellChecker::systemDictionary());
}

} // namespace

TEST(SpellCheckerWords, PolishWordsRightAndWrong)
{
    if (!haveDictionary())
        GTEST_SKIP() << "the Polish dictionary is not installed";
    SpellChecker checker;
    ASSERT_TRUE(checker.load(SpellChecker::systemDictionary()));
    for (const char *right : {"błąd", "Zażółć", "gęślą", "jaźń", "źdźbło", "ŻÓŁW"})
        EXPECT_TRUE(checker.isKnown(QString::fromUtf8(right))) << right;
    for (const char *wrong : {"błąt", "zażułć", "gensia"})
        EXPECT_FALSE(checker.isKnown(QString::fromUtf8(wrong))) << wrong;
    EXPECT_TRUE(checker.suggestions(QStringLiteral("błąt")).contains(QStringLiteral("błąd")));
    EXPECT_LE(checker.suggestions(QStringLiteral("kt")).size(), 8);
    checker.addToSession(QStringLiteral("Veltrane"));
    EXPECT_TRUE(checker.isKnown(QStringLiteral("Veltrane")));
}

TEST(SpellCheckerWords, AWordLongerThanAnyOfALanguageIsNeitherCheckedNorRemembered)
{
    if (!haveDictionary())
        GTEST_SKIP() << "the Polish dictionary is not installed";
    SpellChecker checker;
    ASSERT_TRUE(checker.load(SpellChecker::systemDictionary()));
    const QString longest = QStringLiteral("błąt").repeated(25);
    ASSERT_EQ(longest.size(), SpellChecker::MaxWordLength);
    EXPECT_FALSE(checker.isKnown(longest));
    EXPECT_TRUE(checker.isAnswered(longest));
    // A run of letters of a megabyte, as a generated page can hold.
    const QString run = QStringLiteral("błąt").repeated(250000);
    EXPECT_TRUE(checker.isKnown(run));
    EXPECT_TRUE(checker.isKnown(longest + u'a'));
    EXPECT_TRUE(checker.suggestions(run).isEmpty());
    EXPECT_TRUE(checker.suggestions(longest + u'a').isEmpty());
}

TEST(SpellCheckerWords, MissingDictionaryDoesNotLoad)
{
    QTemporaryDir dir;
    SpellChecker checker;
    EXPECT_FALSE(SpellChecker::isInstalled(dir.filePath(QStringLiteral("pl_PL"))));
    EXPECT_FALSE(checker.load(dir.filePath(QStringLiteral("pl_PL"))));
    EXPECT_FALSE(checker.isLoaded());
}

namespace {

struct PageCase {
    const char *name;
    CodePage::Set set;
    QByteArray bytes;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpellingUnderlines : public EditorFixture, public testing::WithParamInterface<PageCase>
{
protected:
    // The underlined words of the shown lines.
    QStringList underlined()
    {
        QStringList words;
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange &r : b.layout()->formats())
                if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    words << b.text().mid(r.start, r.length);
        return words;
    }
};

} // namespace

TEST_P(SpellingUnderlines, MarkOnlyWrongWordsOfTheText)
{
    if (!haveDictionary())
        GTEST_SKIP() << "the Polish dictionary is not installed";
    const CodePage page(GetParam().set);
    edit.loadText(page.decode(GetParam().bytes), page);
    auto *marks = new SpellingMarks(edit, edit.colouring());
    ASSERT_TRUE(marks->setEnabled(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks->isIdle(); }));
    edit.viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(underlined(), (QStringList{QStringLiteral("błąt"), QStringLiteral("zażułć")}));

    const SpellingMarks::Found found = marks->misspelledAt(edit.document()->findBlockByNumber(1).position() + 2);
    EXPECT_EQ(found.word, QStringLiteral("błąt"));

    marks->ignore(QStringLiteral("błąt"));
    edit.viewport()->repaint();
    EXPECT_EQ(underlined(), QStringList{QStringLiteral("zażułć")});

    marks->setEnabled(false);
    edit.viewport()->repaint();
    EXPECT_TRUE(underlined().isEmpty());
}

// Line 2 holds "błąt" (wrong), a tag name, an attribute and an alt text
// with "zażułć" (wrong); a comment, a script and an entity hold wrong
// words that do not count.
INSTANTIATE_TEST_SUITE_P(
    Sets, SpellingUnderlines,
    testing::Values(
        PageCase{"Iso8859_2", CodePage::Set::Iso8859_2,
                 "<P class=\"bl\xb1t\">Gruby\r\nb\xb3\xb1t <IMG alt=\"za\xbfu\xb3\xe6 g\xea\xb6l\xb1\" src=\"kotx.gif\">"
                 "<!-- bzdury --><SCRIPT>ble ble</SCRIPT> &oacute;t</P>"},
        PageCase{"Windows1250", CodePage::Set::Windows1250,
                 "<P class=\"bl\xb9t\">Gruby\r\nb\xb3\xb9t <IMG alt=\"za\xbfu\xb3\xe6 g\xea\x9cl\xb9\" src=\"kotx.gif\">"
                 "<!-- bzdury --><SCRIPT>ble ble</SCRIPT> &oacute;t</P>"},
        PageCase{"Utf8", CodePage::Set::Utf8,
                 "<P class=\"bl\xc4\x85t\">Gruby\r\nb\xc5\x82\xc4\x85t <IMG alt=\"za\xc5\xbcu\xc5\x82\xc4\x87 "
                 "g\xc4\x99\xc5\x9bl\xc4\x85\" src=\"kotx.gif\"><!-- bzdury --><SCRIPT>ble ble</SCRIPT> &oacute;t</P>"}),
    NamedBy(CaseName::Name()));

namespace {

class SpellingWhileTyping : public EditorFixture
{
};

} // namespace

TEST_F(SpellingWhileTyping, TheWordAtTheCaretIsUnderlinedOnceLeft)
{
    if (!haveDictionary())
        GTEST_SKIP() << "the Polish dictionary is not installed";
    load(QStringLiteral("Ala ma kota "));
    auto *marks = new SpellingMarks(edit, edit.colouring());
    ASSERT_TRUE(marks->setEnabled(true));
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, QStringLiteral("kotx"));
    edit.viewport()->repaint();
    const auto underlines = [this] {
        int n = 0;
        for (const QTextLayout::FormatRange &r : edit.document()->firstBlock().layout()->formats())
            n += r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
        return n;
    };
    EXPECT_EQ(underlines(), 0);
    // The context menu finds it all the same.
    EXPECT_EQ(marks->misspelledAt(edit.textCursor().position()).word, QStringLiteral("kotx"));
    QTest::keyClick(&edit, Qt::Key_Space);
    edit.viewport()->repaint();
    EXPECT_EQ(underlines(), 1);
}

TEST_F(SpellingWhileTyping, StaysOffWithoutTheDictionary)
{
    QTemporaryDir dir;
    load(QStringLiteral("b\u0142\u0105t"));
    auto *marks = new SpellingMarks(edit, edit.colouring());
    EXPECT_FALSE(marks->setEnabled(true, dir.filePath(QStringLiteral("pl_PL"))));
    EXPECT_FALSE(marks->isEnabled());
    edit.viewport()->repaint();
    EXPECT_TRUE(marks->misspelledAt(1).word.isEmpty());
}
