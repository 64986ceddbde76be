// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinLines.h"
#include "addins/AddinPlaceholders.h"
#include "addins/AddinRun.h"
#include "editor/NationalLetters.h"

#include "AddinTestFiles.h"
#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using AddinTestFiles::dialogOf;
using AddinTestFiles::Examples;

namespace {

class PluginClickedTest : public EditorFixture
{
protected:
    // Runs the add-in of that template with the fields its dialog handed
    // over, by the lower-case names of their controls (none: no dialog).
    void run(const QString &text, const QHash<QString, QString> &fields = {})
    {
        AddinRun::PluginClicked(edit.road(), text, {fields});
    }
};

} // namespace

TEST_F(PluginClickedTest, WithoutDialogInsertsAtOnce)
{
    load(QStringLiteral("ab"), 1);
    run(QStringLiteral("<!--  -->"));
    EXPECT_EQ(text(), QStringLiteral("a<!--  -->b"));
    EXPECT_EQ(selStart(), 10);
}

// Every byte of a template becomes the same byte of the document, in
// either character set the document is shown in.
TEST_F(PluginClickedTest, TemplateBytesReachTheDocumentUnchanged)
{
    QByteArray bytes;
    for (int b = 0x20; b < 256; ++b) {
        if (b != '\\')
            bytes += char(b);
    }
    for (const CodePage::Set set : {CodePage::Set::Iso8859_2, CodePage::Set::Windows1250}) {
        const CodePage page(set);
        edit.loadText(QString(), page);
        run(AddinCodePage.decode(bytes));
        EXPECT_EQ(page.encode(text()), bytes) << page.name().toStdString();
    }
}

TEST_F(PluginClickedTest, TemplateReachesAUtf8PageAsItShowsInWindows1250)
{
    const CodePage utf8(CodePage::Set::Utf8);
    edit.loadText(utf8.decode("<P>\xC3\xB3</P>"), utf8);
    EditorText::setCaret(edit, 4);
    run(AddinCodePage.decode("Pod\xB9\x9C \x80"));
    EXPECT_EQ(text(), QStringLiteral("<P>óPodąś €</P>"));
    EXPECT_EQ(utf8.encode(text()), QByteArray("<P>\xC3\xB3Pod\xC4\x85\xC5\x9B \xE2\x82\xAC</P>"));
}

TEST_F(PluginClickedTest, LaterLinesStartAtTheBlockColumn)
{
    // Caret after "  <TD>abc": block column 3, no line break before X.
    load(QStringLiteral("  <TD>abc\r\nnext"), 9);
    run(QStringLiteral("X\r\nY"));
    EXPECT_EQ(text(), QStringLiteral("  <TD>abcX\r\n  Y\r\nnext"));

    load(QStringLiteral("    text"), 8);
    run(QStringLiteral("1\r\n2\r\n3"));
    EXPECT_EQ(text(), QStringLiteral("    text1\r\n    2\r\n    3"));
}

TEST_F(PluginClickedTest, LoneLineFeedAlsoIndents)
{
    load(QStringLiteral("  x"), 3);
    run(QStringLiteral("a\nb"));
    EXPECT_EQ(text(), QStringLiteral("  xa\r\n  b"));
}

// A field's Polish letters declare the page's set as typed ones do, in the
// add-in's one undo step.
TEST_F(PluginClickedTest, PolishLettersOfAFieldAddTheCharsetLine)
{
    load(QStringLiteral("<HEAD>\r\n</HEAD>\r\n<P>"), 20);
    run(QStringLiteral("<B>\\eA</B>"), {{QStringLiteral("edita"), QStringLiteral("Łódź")}});
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n") + NationalLetters::CharsetLine
                          + QStringLiteral("\r\n</HEAD>\r\n<P><B>Łódź</B>"));
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("<HEAD>\r\n</HEAD>\r\n<P>"));
}

TEST_F(PluginClickedTest, FieldsFillThePlaceholdersTheyName)
{
    load(QStringLiteral("  <P>"), 5);
    run(QStringLiteral("<IMG src=\"\\pD\" alt=\"\\ea\" title=\"\\eA\">\r\n"
                       "<X w=\"\\n1\" c=\"\\kc\" a=\"\\cB\">"),
        {{QStringLiteral("edita"), QStringLiteral("kot")},
         {QStringLiteral("nedit1"), QStringLiteral("12")},
         {QStringLiteral("kolorc"), QStringLiteral("red")},
         {QStringLiteral("comboboxb"), QStringLiteral("auto")},
         {QStringLiteral("plikd"), QString()}});
    EXPECT_EQ(text(), QStringLiteral("  <P><IMG src=\"\" alt=\"kot\" title=\"kot\">\r\n"
                                     "  <X w=\"12\" c=\"red\" a=\"auto\">"));
}

// Without a dialog's fields a placeholder stays as written.
TEST_F(PluginClickedTest, PlaceholdersWithoutFieldsStayAsWritten)
{
    load(QString(), 0);
    run(QStringLiteral("[\\eA|\\cB|\\x]"));
    EXPECT_EQ(text(), QStringLiteral("[\\eA|\\cB|\\x]"));
}

TEST_F(PluginClickedTest, EmptyTemplateInsertsNothingAfterOk)
{
    load(QStringLiteral("ab"), 2);
    run(QString(), {{QStringLiteral("edita"), QStringLiteral("x")}});
    EXPECT_EQ(text(), QStringLiteral("ab"));
}

TEST_F(PluginClickedTest, OneUndoStepTakesBackPaddingAndText)
{
    load(QStringLiteral("    <UL>\r\n"), 10);
    run(QStringLiteral("<LI>a\r\n<LI>b"));
    EXPECT_EQ(text(), QStringLiteral("    <UL>\r\n    <LI>a\r\n    <LI>b"));
    edit.undo();
    EXPECT_EQ(text(), QStringLiteral("    <UL>\r\n"));
}

namespace {

struct FillCase {
    const char *label;
    const char16_t *text;
    const char16_t *filled;
};

void PrintTo(const FillCase &c, std::ostream *os)
{
    *os << c.label;
}

class FillTable : public testing::TestWithParam<FillCase>
{
};

// editA holds "\kC", kolorC "#FF0000", plikD is empty, editB names itself.
std::optional<QString> field(QChar kind, QChar id)
{
    // The id is raised to upper case but the kind is not, so \ea and \eA both find eA, while \EA
    // finds nothing.
    const QString name = QString(kind) + id.toUpper();
    if (name == u"eA")
        return QStringLiteral("\\kC");
    if (name == u"eB")
        return QStringLiteral("<\\eB>");
    if (name == u"kC")
        return QStringLiteral("#FF0000");
    // An empty value is still an answer and removes the placeholder; nullopt means there is no
    // such control and leaves it in the text.
    if (name == u"pD")
        return QString();
    return std::nullopt;
}

} // namespace

TEST_P(FillTable, PassesRunInOrder)
{
    EXPECT_EQ(AddinPlaceholders::fill(QString::fromUtf16(GetParam().text), field),
              QString::fromUtf16(GetParam().filled));
}

// Kinds are filled in successive passes, with e before k: \ea becomes \kC, and the later pass
// turns that into #FF0000. Within one pass inserted text is not searched again, so \eB yields
// <\eB> once and does not loop. In "\e\eA" the second backslash is no valid id, and the search
// must resume at it, not after it, to find \eA.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FillTable,
    testing::Values(FillCase{"id without regard to case", u"\\ea", u"#FF0000"},
                    FillCase{"later pass sees earlier text", u"[\\eA]", u"[#FF0000]"},
                    FillCase{"own text not searched again", u"\\eB\\eb", u"<\\eB><\\eB>"},
                    FillCase{"empty file field vanishes", u"a\\pDb", u"ab"},
                    FillCase{"no such control stays", u"\\eZ\\xA\\c1", u"\\eZ\\xA\\c1"},
                    FillCase{"kind letter is exact", u"\\EA\\KC", u"\\EA\\KC"},
                    FillCase{"no id at the end stays", u"x\\e", u"x\\e"},
                    FillCase{"backslash before a placeholder", u"\\\\kC", u"\\#FF0000"},
                    FillCase{"placeholder as an id", u"\\e\\eA", u"\\e#FF0000"}), PrintedName());

TEST(AddinPlaceholders, IndentAddsSpacesAfterEveryLineFeed)
{
    // Column 3 means two spaces after each line feed, even one that ends the text. Columns 1 and 0
    // both add none, so the count does not go below zero.
    EXPECT_EQ(AddinPlaceholders::indent(u"a\r\nb\nc\n", 3), QStringLiteral("a\r\n  b\n  c\n  "));
    EXPECT_EQ(AddinPlaceholders::indent(u"a\r\nb", 1), QStringLiteral("a\r\nb"));
    EXPECT_EQ(AddinPlaceholders::indent(u"a\r\nb", 0), QStringLiteral("a\r\nb"));
}
