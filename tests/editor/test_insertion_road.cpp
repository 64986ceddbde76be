// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/InsertionRoad.h"

#include "support/CaseName.h"
#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class InsertionRoadTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QApplication::clipboard()->clear();
    }
    InsertionRoad &road = edit.road();
};

QImage picture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    return image;
}

} // namespace

TEST_F(InsertionRoadTest, InsertKeepsTheClipboardText)
{
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    road.InsertAtCaret(QStringLiteral("<B></B>"));
    EXPECT_EQ(text(), QStringLiteral("<B></B>"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    EXPECT_TRUE(road.SavedClipboardText().isEmpty());
}

TEST_F(InsertionRoadTest, InsertKeepsAPictureOnTheClipboard)
{
    QApplication::clipboard()->setImage(picture());
    road.InsertAtCaret(QStringLiteral("x"));
    const QImage back = QApplication::clipboard()->image();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(4, 3));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(10, 200, 30));
}

TEST_F(InsertionRoadTest, EmptyClipboardStaysEmpty)
{
    QApplication::clipboard()->setText(QString());
    road.InsertAtCaret(QStringLiteral("x"));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(InsertionRoadTest, InsertReplacesTheSelection)
{
    edit.setPlainText(QStringLiteral("one two"));
    EditorText::setSelection(edit, 4, 3);
    road.InsertAtCaret(QStringLiteral("2\r\n3"));
    EXPECT_EQ(text(), QStringLiteral("one 2\r\n3"));
    EXPECT_EQ(EditorText::selStart(edit), 8);
}

TEST_F(InsertionRoadTest, SimulatedEnterIsPlainAndArmsAfterwards)
{
    edit.setPlainText(QStringLiteral("  <LI>item"));
    EditorText::setCaret(edit, 10);
    road.setAutoIndentArmed(true);
    road.SendEditorKey(13);
    EXPECT_EQ(text(), QStringLiteral("  <LI>item\r\n"));
    EXPECT_TRUE(road.AutoIndentArmed());
}

TEST_F(InsertionRoadTest, RightAfterSelectedHeadLandsAfterTheTag)
{
    edit.setPlainText(QStringLiteral("<HEAD>x"));
    EditorText::setSelection(edit, 1, 4);
    road.SendEditorKey(39);
    EXPECT_EQ(EditorText::selStart(edit), 6);
    EXPECT_EQ(EditorText::selLength(edit), 0);
}

namespace {

struct KeyCase {
    int key;
    int caretBefore;
    int caretAfter;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << "key " << c.key << " from " << c.caretBefore;
}

class SimulatedKeys : public InsertionRoadTest, public testing::WithParamInterface<KeyCase>
{
};

} // namespace

TEST_P(SimulatedKeys, MoveTheCaret)
{
    edit.setPlainText(QStringLiteral("abc\ndefg"));
    const KeyCase c = GetParam();
    EditorText::setCaret(edit, c.caretBefore);
    road.SendEditorKey(c.key);
    EXPECT_EQ(EditorText::selStart(edit), c.caretAfter);
    EXPECT_EQ(text(), QStringLiteral("abc\r\ndefg"));
    EXPECT_TRUE(road.AutoIndentArmed());
}

// End, Home, Left, Up, Right, Down, and a code that does nothing.
INSTANTIATE_TEST_SUITE_P(Keys, SimulatedKeys,
                         testing::Values(KeyCase{35, 5, 9}, KeyCase{36, 7, 5}, KeyCase{37, 2, 1},
                                         KeyCase{38, 7, 2}, KeyCase{39, 1, 2}, KeyCase{40, 1, 6},
                                         KeyCase{65, 2, 2}), PrintedName());

TEST_F(InsertionRoadTest, DeleteRemovesTheSelectionOnly)
{
    QApplication::clipboard()->setText(QStringLiteral("keep"));
    edit.setPlainText(QStringLiteral("abcdef"));
    EditorText::setSelection(edit, 1, 2);
    road.SendEditorKey(46);
    EXPECT_EQ(text(), QStringLiteral("adef"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep"));
}

TEST_F(InsertionRoadTest, PastedCharacterWithoutByteBecomesReference)
{
    QApplication::clipboard()->setText(QStringLiteral("voil\u00E0"));
    edit.paste();
    EXPECT_EQ(text(), QStringLiteral("voil&#224;"));
}

TEST_F(InsertionRoadTest, StagingNeverTouchesTheSystemClipboard)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("theirs"));
    const QMimeData *theirs = clipboard->mimeData();
    QSignalSpy changed(clipboard, &QClipboard::dataChanged);
    road.StageText(QStringLiteral("<B>"));
    EXPECT_EQ(road.stagingClipboard().text(), QStringLiteral("<B>"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("theirs"));
    road.Paste();
    road.RestoreClipboard();
    road.InsertAtCaret(QStringLiteral("</B>"));
    EXPECT_EQ(text(), QStringLiteral("<B></B>"));
    EXPECT_FALSE(road.stagingClipboard().hasText());
    EXPECT_EQ(changed.count(), 0);
    // Still the same data, so on X11 the clipboard keeps its owner.
    EXPECT_EQ(clipboard->mimeData(), theirs);
}

TEST_F(InsertionRoadTest, RestoreGivesTheStagingClipboardBackWhatItHeld)
{
    road.StageText(QStringLiteral("outer"));
    road.StageText(QStringLiteral("inner"));
    EXPECT_EQ(road.SavedClipboardText(), QStringLiteral("outer"));
    road.RestoreClipboard();
    EXPECT_EQ(road.stagingClipboard().text(), QStringLiteral("outer"));
    EXPECT_TRUE(road.SavedClipboardText().isEmpty());
    road.RestoreClipboard();
    EXPECT_FALSE(road.stagingClipboard().hasText());
}
