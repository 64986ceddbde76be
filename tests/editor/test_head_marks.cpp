// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/HeadMarks.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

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
    QPlainTextEdit edit;
    HeadMarks marks(*edit.document());
    edit.setPlainText(QString::fromUtf8(GetParam().text));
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
    QPlainTextEdit edit;
    HeadMarks marks(*edit.document());
    edit.setPlainText(QStringLiteral("<html>\n<head>\n</head>"));
    EXPECT_TRUE(marks.hasHead());
    EXPECT_TRUE(marks.hasHeadEnd());
    // Deleting the line that holds the tag takes its mark away.
    QTextCursor c(edit.document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    EXPECT_FALSE(marks.hasHead());
    EXPECT_TRUE(marks.hasHeadEnd());
    // Joining two lines into a tag marks the joined line.
    edit.setPlainText(QStringLiteral("<HE\nAD>"));
    EXPECT_FALSE(marks.hasHead());
    QTextCursor join(edit.document()->findBlockByNumber(0));
    join.movePosition(QTextCursor::EndOfBlock);
    join.deleteChar();
    EXPECT_TRUE(marks.hasHead());
    edit.undo();
    EXPECT_FALSE(marks.hasHead());
}

TEST(HeadMarks, LargeTextIsMarkedLikeSmallOne)
{
    QPlainTextEdit edit;
    HeadMarks marks(*edit.document());
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("<P>line\n");
    edit.setPlainText(text + QStringLiteral("<meta charset=ISO-8859-2>"));
    EXPECT_TRUE(marks.hasCharset());
    EXPECT_FALSE(marks.hasHead());
    edit.clear();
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
    QPlainTextEdit edit;
    HeadMarks marks(*edit.document());
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        marks.beginLoad();
        edit.setPlainText(text);
        marks.endLoad(text);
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
    QPlainTextEdit loaded;
    HeadMarks loadedMarks(*loaded.document());
    QPlainTextEdit edited;
    HeadMarks editedMarks(*edited.document());
    for (const QString &lineBreak : breaks) {
        for (const QString &tag : tags) {
            for (int at = 0; at < 20; ++at) {
                const QString text = QStringLiteral("ch he") + lineBreak + QString(at, u'x') + tag
                                     + QStringLiteral(" <html>") + lineBreak + QStringLiteral("x<HEAD>");
                loadedMarks.beginLoad();
                loaded.setPlainText(text);
                loadedMarks.endLoad(text);
                edited.setPlainText(text);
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
    QPlainTextEdit loaded;
    HeadMarks loadedMarks(*loaded.document());
    loadedMarks.beginLoad();
    loaded.setPlainText(text);
    loadedMarks.endLoad(text);
    QPlainTextEdit edited;
    HeadMarks editedMarks(*edited.document());
    edited.setPlainText(text);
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
