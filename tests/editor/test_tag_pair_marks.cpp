// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/HTMLCodeEdit.h"
#include "editor/TagPairMarks.h"

#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// A mark as line, column and length, its colour aside.
struct Mark {
    int line;
    int column;
    int length;
    QColor colour;
    bool operator==(const Mark &) const = default;
};

void PrintTo(const Mark &m, std::ostream *os)
{
    *os << m.line << ':' << m.column << '+' << m.length << ' ' << m.colour.name().toStdString();
}

class TagPairMarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        marks = new TagPairMarks(edit);
        edit.resize(400, 300);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }

    void caretAt(int line, int column)
    {
        edit.setCaretInLine(line, column);
        settle();
    }
    // The marks are laid a moment after the caret's move.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !marks->isPending(); }));
    }

    // The selections in the marks' colours, in the page's order.
    std::vector<Mark> shownMarks() const
    {
        const QColor pair = TagPairMarks::pairColour(edit.palette());
        const QColor warning = TagPairMarks::warningColour(edit.palette());
        std::vector<Mark> found;
        for (const QTextEdit::ExtraSelection &s : edit.extraSelections()) {
            const QColor colour = s.format.background().color();
            if (colour != pair && colour != warning)
                continue;
            const QTextBlock block = edit.document()->findBlock(s.cursor.selectionStart());
            found.push_back({block.blockNumber(), s.cursor.selectionStart() - block.position(),
                             s.cursor.selectionEnd() - s.cursor.selectionStart(), colour});
        }
        std::sort(found.begin(), found.end(), [](const Mark &a, const Mark &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        return found;
    }

    QColor pair() const { return TagPairMarks::pairColour(edit.palette()); }
    QColor warning() const { return TagPairMarks::warningColour(edit.palette()); }

    THTMLCodeEdit edit;
    TagPairMarks *marks = nullptr;
};

} // namespace

TEST_F(TagPairMarksTest, FollowTheCaretFromTagToTag)
{
    edit.loadText(QStringLiteral("<UL>\r\n  <LI class=\"a\">jeden</LI>\r\n</ul>\r\n"));
    caretAt(0, 2);
    EXPECT_EQ(shownMarks(), (std::vector<Mark>{{0, 0, 4, pair()}, {2, 0, 5, pair()}}));
    caretAt(1, 22);
    EXPECT_EQ(shownMarks(), (std::vector<Mark>{{1, 2, 14, pair()}, {1, 21, 5, pair()}}));
    caretAt(1, 18);
    EXPECT_TRUE(shownMarks().empty());
}

TEST_F(TagPairMarksTest, UnmatchedTableIsMarkedAsAWarning)
{
    edit.loadText(QStringLiteral("<body>\r\n<TABLE border=1>\r\n<tr><td>a\r\n</body>\r\n"));
    caretAt(1, 3);
    EXPECT_EQ(shownMarks(), (std::vector<Mark>{{1, 0, 16, warning()}}));
    // The cell's end may be left out: no mark, no warning.
    caretAt(2, 6);
    EXPECT_TRUE(shownMarks().empty());
}

TEST_F(TagPairMarksTest, TypingIntoTheTagMarksItAnew)
{
    edit.loadText(QStringLiteral("<b>x</b>"));
    caretAt(0, 2);
    ASSERT_EQ(shownMarks().size(), 2u);
    QTest::keyClick(&edit, Qt::Key_I);
    settle();
    EXPECT_EQ(edit.document()->firstBlock().text(), QStringLiteral("<bi>x</b>"));
    EXPECT_EQ(shownMarks(), (std::vector<Mark>{{0, 0, 4, warning()}}));
}

TEST_F(TagPairMarksTest, OtherSelectionsStay)
{
    edit.loadText(QStringLiteral("<i>a</i> tekst"));
    QTextEdit::ExtraSelection other;
    other.cursor = QTextCursor(edit.document());
    other.cursor.setPosition(9);
    other.cursor.setPosition(14, QTextCursor::KeepAnchor);
    other.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    edit.setExtraSelections({other});
    caretAt(0, 1);
    EXPECT_EQ(edit.extraSelections().size(), 3);
    caretAt(0, 11);
    ASSERT_EQ(edit.extraSelections().size(), 1);
    EXPECT_EQ(edit.extraSelections().first().cursor.selectionStart(), 9);
}

TEST_F(TagPairMarksTest, PartnerOffScreenIsNamed)
{
    QString text = QStringLiteral("<div>\r\n");
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("  <p>tekst</p>\r\n");
    text += QStringLiteral("</div>\r\n");
    edit.loadText(text);
    QSignalSpy spy(marks, &TagPairMarks::partnerShown);
    caretAt(0, 1);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toString(), QStringLiteral("Para znacznika: wiersz 202"));
    caretAt(5, 3);
    EXPECT_EQ(spy.last().at(0).toString(), QString());
}

TEST_F(TagPairMarksTest, GoingToThePartnerPutsTheCaretOnItsStart)
{
    edit.loadText(QStringLiteral("<p>\r\n  <a href=\"x\">link</a>\r\n"));
    edit.setCaretInLine(1, 21);
    EXPECT_TRUE(TagPairMarks::goToPartner(edit));
    EXPECT_EQ(edit.textCursor().blockNumber(), 1);
    EXPECT_EQ(edit.textCursor().positionInBlock(), 2);
    // From the start tag back to its end tag, whose partner it is.
    EXPECT_TRUE(TagPairMarks::goToPartner(edit));
    EXPECT_EQ(edit.textCursor().positionInBlock(), 18);
    edit.setCaretInLine(0, 1);
    EXPECT_FALSE(TagPairMarks::goToPartner(edit));
    EXPECT_EQ(edit.textCursor().positionInBlock(), 1);
}
