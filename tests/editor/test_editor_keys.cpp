// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

class EditorKeysTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        edit.resize(400, 200);
        EditorFixture::SetUp();
    }
    QStringList shown(QSignalSpy &spy) const
    {
        QStringList texts;
        for (const QList<QVariant> &args : spy)
            texts << args.at(0).toString();
        return texts;
    }
    // The viewport point of a Qt position in the text.
    QPoint pointOf(int position) const
    {
        QTextCursor c(edit.document());
        c.setPosition(position);
        return edit.cursorRect(c).center();
    }
    QString manyLines() const
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("  <LI>line %1").arg(i);
        return lines.join(QStringLiteral("\r\n"));
    }
};

} // namespace

TEST_F(EditorKeysTest, KeyDownShowsThePlaceBeforeTheKeyAndKeyUpAfter)
{
    load(QStringLiteral("ab\r\ncd"), 0);
    QSignalSpy spy(&edit, &THTMLCodeEdit::caretPositionShown);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(shown(spy), (QStringList{"1: 1", "1: 2", "1: 2", "2: 2"}));
}

TEST_F(EditorKeysTest, TypedLetterShowsTheNewColumnOnKeyUp)
{
    load(QStringLiteral("ab\r\ncd"), 6);
    QSignalSpy spy(&edit, &THTMLCodeEdit::caretPositionShown);
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(shown(spy), (QStringList{"2: 3", "2: 4", "2: 4", "3: 1"}));
}

TEST_F(EditorKeysTest, ClickShowsTheClickedPlace)
{
    load(QStringLiteral("ab\r\n  cd"), 0);
    QSignalSpy spy(&edit, &THTMLCodeEdit::caretPositionShown);
    const int position = edit.document()->findBlockByNumber(1).position() + 2;
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(position));
    EXPECT_EQ(shown(spy), (QStringList{"2: 3", "2: 3"}));
    EXPECT_EQ(EditorText::selStart(edit), 6);
}

TEST_F(EditorKeysTest, SimulatedKeyShowsThePlaceBeforeIt)
{
    load(QStringLiteral("abc\r\nd"), 1);
    QSignalSpy spy(&edit, &THTMLCodeEdit::caretPositionShown);
    edit.road().SendEditorKey(35);
    edit.road().SendEditorKey(13);
    EXPECT_EQ(shown(spy), (QStringList{"1: 2"}));
    EXPECT_EQ(EditorText::wholeText(edit), QStringLiteral("abc\r\n\r\nd"));
}

TEST_F(EditorKeysTest, KeysAndClicksArmAutoIndent)
{
    load(QStringLiteral("ab"), 0);
    edit.road().setAutoIndentArmed(false);
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_TRUE(edit.road().AutoIndentArmed());
    edit.road().setAutoIndentArmed(false);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(1));
    EXPECT_TRUE(edit.road().AutoIndentArmed());
}

TEST_F(EditorKeysTest, CtrlUpAndDownScrollOneLine)
{
    load(manyLines(), 0);
    QScrollBar *bar = edit.verticalScrollBar();
    bar->setValue(100);
    QTextCursor c(edit.document()->findBlockByNumber(103));
    edit.setTextCursor(c);
    ASSERT_EQ(bar->value(), 100);
    QTest::keyClick(&edit, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 99);
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 101);
}

TEST_F(EditorKeysTest, CtrlShiftUpDoesNotScroll)
{
    load(manyLines(), 0);
    QScrollBar *bar = edit.verticalScrollBar();
    bar->setValue(100);
    edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(103)));
    QTest::keyClick(&edit, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(EditorKeysTest, TabIsTypedAsItIs)
{
    load(QStringLiteral("a"), 1);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(EditorText::wholeText(edit), QStringLiteral("a\t"));
}
