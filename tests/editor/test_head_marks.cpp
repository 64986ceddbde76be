// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/HeadMarks.h"

#include "editor/HTMLCodeEdit.h"
#include "page/PageDocument.h"
#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Puts text in place of the whole page as one edit would.
void setText(PageDocument &page, const QString &text)
{
    PageDocument::EditGroup group(page);
    group.replace(0, page.positionCount() - 1, text);
}

// Takes the whole line index away, its break with it.
void removeLine(PageDocument &page, int index)
{
    const PageDocument::Line line = page.line(index);
    PageDocument::EditGroup group(page);
    group.replace(line.position(), line.length() + 1, QString());
}

struct MarksCase {
    const char *name;
    const char *text;
    bool charset;
    bool head;
    bool headEnd;
};

void PrintTo(const MarksCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class LineMarksOf : public testing::TestWithParam<MarksCase>
{
};

} // namespace

TEST_P(LineMarksOf, TextIsFoundWithoutRegardToAsciiCase)
{
    PageDocument page;
    const HeadMarks &marks = page.headMarks();
    setText(page, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(marks.hasCharset(), GetParam().charset);
    EXPECT_EQ(marks.hasHead(), GetParam().head);
    EXPECT_EQ(marks.hasHeadEnd(), GetParam().headEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineMarksOf,
    testing::Values(MarksCase{"Head", "<HEAD>", false, true, false},
                    MarksCase{"HeadInsideText", "x<head>y", false, true, false},
                    MarksCase{"HeadAndEndInMixedCase", "<HeAd></hEaD>", false, true, true},
                    MarksCase{"BlankBeforeTheBracket", "<HEAD >", false, false, false},
                    MarksCase{"HeadBrokenOverTwoLines", "<HEA\nD>", false, false, false},
                    MarksCase{"HeadEnd", "</HEAD>", false, false, true},
                    MarksCase{"CharsetInMixedCase", "content=\"text/html; Charset=Iso-8859-2\"", true, false, false},
                    MarksCase{"OtherCharset", "charset=iso-8859-1", false, false, false},
                    MarksCase{"NoCharsetWord", "=iso-8859-2", false, false, false},
                    MarksCase{"Bracket", "<", false, false, false},
                    MarksCase{"Empty", "", false, false, false}),
    NamedBy(CaseName::Name()));

TEST(HeadMarks, FollowLinesThatChangeOrGo)
{
    THTMLCodeEdit edit;
    PageDocument &page = edit.page();
    const HeadMarks &marks = page.headMarks();
    setText(page, QStringLiteral("<html>\n<head>\n</head>"));
    EXPECT_TRUE(marks.hasHead());
    EXPECT_TRUE(marks.hasHeadEnd());
    // Deleting the line that holds the tag takes its mark away.
    removeLine(page, 1);
    EXPECT_FALSE(marks.hasHead());
    EXPECT_TRUE(marks.hasHeadEnd());
    // Joining two lines into a tag marks the joined line.
    setText(page, QStringLiteral("<HE\nAD>"));
    EXPECT_FALSE(marks.hasHead());
    {
        PageDocument::EditGroup join(page);
        join.replace(page.line(0).length(), 1, QString());
    }
    EXPECT_TRUE(marks.hasHead());
    edit.undoStep();
    EXPECT_FALSE(marks.hasHead());
}

TEST(HeadMarks, LargeTextIsMarkedLikeSmallOne)
{
    PageDocument page;
    const HeadMarks &marks = page.headMarks();
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("<P>line\n");
    setText(page, text + QStringLiteral("<meta charset=ISO-8859-2>"));
    EXPECT_TRUE(marks.hasCharset());
    EXPECT_FALSE(marks.hasHead());
    setText(page, QString());
    EXPECT_FALSE(marks.hasCharset());
}

TEST(HeadMarks, LoadedTextIsMarkedOnTheLinesTheEditorMakes)
{
    struct Case {
        const char16_t *text;
        int headOffset;
        bool charset;
    };
    const Case cases[] = {
        {u"a\r\n<head>\r\n</head>", 3, false},
        {u"a\rb\r<HEAD>", 6, false},
        {u"a\nb\n\n  <head>", 10, false},
        {u"x\u2029<head>", 3, false},
        {u"<html><head>", 6, false},
        {u"<head>\r\n<meta charset=iso-8859-2>", 0, true},
        {u"a\r\n\r\nb\n<p>CHARSET=ISO-8859-2 <Head>", 30, true},
        {u"no marks\r\nat all", -1, false},
    };
    THTMLCodeEdit edit;
    const HeadMarks &marks = edit.page().headMarks();
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        edit.loadText(text);
        EXPECT_EQ(marks.firstHeadOffset(), c.headOffset) << text.toStdString();
        EXPECT_EQ(marks.hasCharset(), c.charset) << text.toStdString();
        EXPECT_EQ(marks.hasHeadEnd(), text.contains(QLatin1String("</head>"))) << text.toStdString();
    }
}

// The loaded text is read eight characters at a time: a mark or a line
// break at every place before, on and after such a block's edge, among
// look-alike pairs, is marked as the editor's own change would mark it.
TEST(HeadMarks, LoadedMarksAtEveryPlaceMatchTheMarksOfAnEdit)
{
    const QString breaks[] = {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"),
                              QString(QChar::ParagraphSeparator)};
    const QString tags[] = {QStringLiteral("<Head>"), QStringLiteral("</HEAD>"),
                            QStringLiteral("charset=windows-1250"), QStringLiteral("<hea"),
                            QStringLiteral("Chars")};
    THTMLCodeEdit loaded;
    const HeadMarks &loadedMarks = loaded.page().headMarks();
    PageDocument edited;
    const HeadMarks &editedMarks = edited.headMarks();
    for (const QString &lineBreak : breaks) {
        for (const QString &tag : tags) {
            for (int at = 0; at < 20; ++at) {
                const QString text = QStringLiteral("ch he") + lineBreak + QString(at, u'x') + tag
                                     + QStringLiteral(" <html>") + lineBreak + QStringLiteral("x<HEAD>");
                loaded.loadText(text);
                setText(edited, text);
                const std::string what = text.toStdString();
                ASSERT_EQ(loadedMarks.firstHeadOffset(), editedMarks.firstHeadOffset()) << what;
                ASSERT_EQ(loadedMarks.hasCharset(), editedMarks.hasCharset()) << what;
                ASSERT_EQ(loadedMarks.hasHeadEnd(), editedMarks.hasHeadEnd()) << what;
            }
        }
    }
}

namespace {

// Loads text as a page is opened, and sets it in another editor as an edit
// would, so that the two sets of marks can be compared.
void expectLoadedMarksMatchEdited(const QString &text)
{
    THTMLCodeEdit loaded;
    const HeadMarks &loadedMarks = loaded.page().headMarks();
    loaded.loadText(text);
    PageDocument edited;
    const HeadMarks &editedMarks = edited.headMarks();
    setText(edited, text);
    // The marks are expected to sit where the text puts them, not nowhere.
    ASSERT_EQ(editedMarks.hasHead(), text.contains(QLatin1String("<head>"), Qt::CaseInsensitive));
    ASSERT_EQ(loadedMarks.firstHeadOffset(), editedMarks.firstHeadOffset());
    ASSERT_EQ(loadedMarks.hasCharset(), editedMarks.hasCharset());
    ASSERT_EQ(loadedMarks.hasHeadEnd(), editedMarks.hasHeadEnd());
}

std::string shown(const QString &text)
{
    std::string out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? std::string(1, char(c.unicode()))
                                                         : "\\u" + QString::number(c.unicode(), 16).toStdString();
    return out;
}

} // namespace

// The loaded text is read sixteen characters at a time, packed to bytes:
// every kind of line break, and characters whose low byte looks like a
// break or a mark's letter, at every place around a lane's edge and between
// marks, leave the marks on the lines the editor makes.
TEST(HeadMarks, LoadedMarksAroundEveryLaneEdgeMatchTheMarksOfAnEdit)
{
    const QString odd[] = {
        QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\r\n"),
        QStringLiteral("\n\r"), QString(QChar(0x2029)), QString(QChar(0xFDD0)), QString(QChar(0xFDD1)),
        QString(QChar(0x2028)), QString(QChar(0xFDD2)),
        // Low bytes of LF, CR, "H", "<", "/" and "c" in characters above U+00FF.
        QString(QChar(0x010A)), QString(QChar(0x010D)), QString(QChar(0x0148)), QString(QChar(0x013C)),
        QString(QChar(0x012F)), QString(QChar(0x0163)), QString(QChar(0x2F48)), QString(QChar(0xDC0A)),
        QString(QChar(0x00FF)) + QChar(0)};
    for (const QString &between : odd) {
        for (int at = 0; at <= 40; ++at) {
            const QString text = QString(at, u'x') + between + QStringLiteral("ch") + between
                                 + QStringLiteral("<Head>") + between + QStringLiteral("Charset=ISO-8859-2")
                                 + between + QStringLiteral("</HEAD>") + between
                                 + QStringLiteral("charset=utf-8 ") + QString(17, u'y');
            SCOPED_TRACE(shown(text));
            expectLoadedMarksMatchEdited(text);
        }
    }
}

// Line breaks are counted in small counters between marks: a text far longer
// than one round of them, with a break in the same column of every lane,
// still puts its marks on the right lines.
TEST(HeadMarks, LongLoadedTextPutsMarksOnTheRightLines)
{
    for (const QString &lineBreak : {QStringLiteral("\n"), QStringLiteral("\r\n"), QString(QChar(0x2029))}) {
        QString text;
        for (int i = 0; i < 600; ++i)
            text += QString(16 - lineBreak.size(), u'x') + lineBreak;
        text += QStringLiteral("<head>") + lineBreak + QStringLiteral("charset=windows-1250 </head>")
                + QString(20, u'y');
        SCOPED_TRACE(shown(lineBreak));
        expectLoadedMarksMatchEdited(text);
    }
}

namespace {

// One edit of a loaded page: removed characters from line and column make
// way for inserted ones.
struct EditCase {
    const char *name;
    int line;
    int column;
    int removed;
    const char *inserted;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.line << ':' << c.column << " -" << c.removed << " +\""
        << QString::fromUtf8(c.inserted).replace(u'\n', QLatin1String("\\n")).toStdString() << '"';
}

class MarksAfterAnEdit : public testing::TestWithParam<EditCase>
{
protected:
    // The marks say what the page's text says, the head where it stands.
    static void expectMarksOfText(const PageDocument &page)
    {
        const QString text = page.text();
        const HeadMarks &marks = page.headMarks();
        EXPECT_EQ(marks.firstHeadOffset(), text.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive));
        EXPECT_EQ(marks.hasHead(), text.contains(QLatin1String("<head>"), Qt::CaseInsensitive));
        EXPECT_EQ(marks.hasHeadEnd(), text.contains(QLatin1String("</head>"), Qt::CaseInsensitive));
        EXPECT_EQ(marks.hasCharset(), text.contains(QLatin1String("charset=iso-8859-2"), Qt::CaseInsensitive));
    }
};

} // namespace

// Lines added or taken above a mark move it; its own line is marked anew;
// undo and redo bring the marks back with the text.
TEST_P(MarksAfterAnEdit, StandOnTheLinesOfTheText)
{
    const EditCase &c = GetParam();
    THTMLCodeEdit edit;
    PageDocument &page = edit.page();
    edit.loadText(QStringLiteral("<html>\r\n<title>a</title>\r\n<head>\r\n<meta charset=iso-8859-2>\r\n"
                                 "</head>\r\n<body>"));
    expectMarksOfText(page);
    {
        PageDocument::EditGroup group(page);
        group.replace(page.line(c.line).position() + c.column, c.removed, QString::fromUtf8(c.inserted));
    }
    SCOPED_TRACE(page.text().toStdString());
    expectMarksOfText(page);
    edit.undoStep();
    expectMarksOfText(page);
    edit.redoStep();
    expectMarksOfText(page);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, MarksAfterAnEdit,
    testing::Values(EditCase{"BreakTypedAboveTheHead", 1, 0, 0, "\n"},
                    EditCase{"BreakTypedAtTheStartOfTheHeadLine", 2, 0, 0, "\n"},
                    EditCase{"LinesPastedAbove", 0, 6, 0, "\n<p>\n<p>"},
                    EditCase{"BreakRemovedAbove", 0, 6, 1, ""},
                    EditCase{"LinesAboveDeleted", 0, 0, 24, ""},
                    EditCase{"HeadLineJoinedWithTheOneAbove", 1, 16, 1, ""},
                    EditCase{"HeadSplitByABreak", 2, 3, 0, "\n"},
                    EditCase{"HeadAndCharsetDeletedTogether", 2, 0, 33, ""},
                    EditCase{"HeadTypedOnANewLineAbove", 0, 0, 0, "<HEAD>\n"},
                    EditCase{"LinesReplacedAcrossTheMarks", 1, 3, 40, "x\ny\n<head>z"},
                    EditCase{"BreakTypedAtTheEnd", 5, 6, 0, "\n"}),
    NamedBy(CaseName::Name()));
