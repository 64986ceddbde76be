// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "editor/TagPairMarks.h"

#include <QLabel>
#include <QTextBlock>

namespace {

class TagPairItem : public MainFormFixture
{
protected:
    int caretLine() const { return form->htmlCode()->textCursor().blockNumber(); }
    int caretColumn() const { return form->htmlCode()->textCursor().positionInBlock(); }
    // The marks follow the caret a moment after it moved.
    void settle()
    {
        const auto *marks = form->htmlCode()->findChild<TagPairMarks *>(QStringLiteral("TagPairMarks"));
        ASSERT_NE(marks, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([marks] { return !marks->isPending(); }));
    }
};

} // namespace

TEST_F(TagPairItem, CtrlMMovesTheCaretToThePartnerAndBack)
{
    form->htmlCode()->loadText(QStringLiteral("<TABLE>\r\n  <tr><td>a</td></tr>\r\n</table>\r\n"));
    form->htmlCode()->setCaretInLine(0, 3);
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(caretColumn(), 0);
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(caretLine(), 0);
    EXPECT_EQ(caretColumn(), 0);
    // The key typed nothing and made no undo step.
    EXPECT_EQ(form->htmlCode()->document()->firstBlock().text(), QStringLiteral("<TABLE>"));
    EXPECT_FALSE(form->htmlCode()->document()->isUndoAvailable());
}

TEST_F(TagPairItem, OutsideATagTheItemDoesNothing)
{
    form->htmlCode()->loadText(QStringLiteral("<p>tekst</p>\r\n<ul><li>a\r\n"));
    form->htmlCode()->setCaretInLine(0, 5);
    form->item("Przejdzdopary1")->trigger();
    EXPECT_EQ(caretColumn(), 5);
    // An element whose end may be left out has no partner to go to.
    form->htmlCode()->setCaretInLine(1, 6);
    form->item("Przejdzdopary1")->trigger();
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(caretColumn(), 6);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TagPairItem, StatusBarNamesThePartnerOffScreen)
{
    QString text = QStringLiteral("<div>\r\n");
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("  <p>akapit</p>\r\n");
    text += QStringLiteral("</div>\r\n");
    form->htmlCode()->loadText(text);
    form->htmlCode()->setCaretInLine(0, 2);
    settle();
    EXPECT_EQ(statusText("StatusPair"), QStringLiteral("Para znacznika: wiersz 302"));
    key(Qt::Key_M, Qt::ControlModifier);
    settle();
    EXPECT_EQ(caretLine(), 301);
    // Now the partner, the DIV's start tag, is the one off screen.
    EXPECT_EQ(statusText("StatusPair"), QStringLiteral("Para znacznika: wiersz 1"));
    form->htmlCode()->setCaretInLine(150, 4);
    settle();
    EXPECT_EQ(statusText("StatusPair"), QString());
}
