// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CurrentLineHighlight.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/LineNumberGutter.h"

#include "support/QtPrinters.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

class LineAids : public testing::Test
{
protected:
    void SetUp() override
    {
        gutter = new LineNumberGutter(edit);
        highlight = new CurrentLineHighlight(edit);
        edit.resize(400, 300);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    void lines(int count)
    {
        QString text;
        for (int i = 1; i <= count; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        edit.loadText(text);
    }
    // The colour of the view at the right end of line (0-based, on screen).
    QRgb viewColourAtLine(int line)
    {
        QTest::qWait(20);
        const QImage shot = edit.viewport()->grab().toImage();
        const QRect r = edit.cursorRect(QTextCursor(edit.document()->findBlockByNumber(line)));
        return shot.pixelColor(shot.width() - 4, r.center().y()).rgb();
    }

    // What the window shows of a widget now, and what a paint of the whole
    // widget gives: the gutter repaints only the rows that change, and what
    // it leaves must still be right.
    QImage shown(QWidget &w, QRect part = {})
    {
        QTest::qWait(20);
        if (part.isNull())
            part = w.rect();
        const QPoint origin = w.mapTo(w.window(), part.topLeft());
        const QPixmap shot = w.screen()->grabWindow(w.window()->winId(), origin.x(), origin.y(), part.width(),
                                                    part.height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage painted(QWidget &w, QRect part = {})
    {
        return w.grab(part.isNull() ? w.rect() : part).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The view's right end, where the caret never is: the band or the base.
    QRect rightEnd() { return {edit.viewport()->width() - 6, 0, 4, edit.viewport()->height()}; }
    void expectShownAsPainted(const char *step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(shown(*gutter), painted(*gutter));
        EXPECT_EQ(shown(*edit.viewport(), rightEnd()), painted(*edit.viewport(), rightEnd()));
    }
    void caretTo(int line)
    {
        QTextCursor caret(edit.document()->findBlockByNumber(line));
        caret.movePosition(QTextCursor::EndOfBlock);
        edit.setTextCursor(caret);
        edit.ensureCursorVisible();
    }

    THTMLCodeEdit edit;
    LineNumberGutter *gutter = nullptr;
    CurrentLineHighlight *highlight = nullptr;
};

} // namespace

TEST_F(LineAids, GutterMakesRoomForTheDigitsOfTheLastLine)
{
    lines(5);
    const int small = gutter->width();
    EXPECT_GT(small, 0);
    EXPECT_EQ(edit.viewport()->geometry().left(), edit.contentsRect().left() + small);
    lines(12000);
    EXPECT_GT(gutter->width(), small);
    EXPECT_EQ(edit.viewport()->geometry().left(), edit.contentsRect().left() + gutter->width());
    EXPECT_EQ(gutter->height(), edit.viewport()->height());
}

TEST_F(LineAids, CaretLineHasTheQuietBand)
{
    lines(20);
    QTextCursor caret(edit.document()->findBlockByNumber(3));
    edit.setTextCursor(caret);
    EXPECT_EQ(viewColourAtLine(3), highlight->colour().rgb());
    EXPECT_EQ(viewColourAtLine(5), edit.palette().color(QPalette::Base).rgb());
    EXPECT_NE(highlight->colour(), edit.palette().color(QPalette::Base).rgb());
    // The band follows the caret and leaves the old line.
    edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(5)));
    EXPECT_EQ(viewColourAtLine(5), highlight->colour().rgb());
    EXPECT_EQ(viewColourAtLine(3), edit.palette().color(QPalette::Base).rgb());
}

TEST_F(LineAids, NeitherChangesTheDocument)
{
    lines(200);
    const QString before = edit.document()->toRawText();
    edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(150)));
    edit.ensureCursorVisible();
    QTest::qWait(20);
    edit.viewport()->grab();
    gutter->grab();
    EXPECT_EQ(edit.document()->toRawText(), before);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    EXPECT_FALSE(edit.document()->isModified());
}

TEST_F(LineAids, WhatEachEditLeavesOnScreenIsWhatAWholePaintShows)
{
    lines(5);
    edit.setFocus();
    caretTo(1);
    expectShownAsPainted("a short page");
    QTest::keyClick(&edit, Qt::Key_Return);
    expectShownAsPainted("a new line on a short page");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    expectShownAsPainted("a line removed from a short page");
    lines(200);
    edit.setFocus();
    caretTo(40);
    expectShownAsPainted("caret below the first view");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit, Qt::Key_Return);
    expectShownAsPainted("Enter on the last row");
    caretTo(edit.verticalScrollBar()->value() + 5);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    expectShownAsPainted("Enter and Backspace in the middle");
    QTextCursor(edit.document()).insertText(QStringLiteral("above\r\nthe view\r\n"));
    expectShownAsPainted("lines put in above the view");
    QTest::keyClick(&edit, Qt::Key_PageDown);
    QTest::keyClick(&edit, Qt::Key_Up);
    expectShownAsPainted("a page down");
    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
    caretTo(edit.blockCount() - 3);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Return);
    expectShownAsPainted("Enter with the end in view");
    QTextCursor lastLines(edit.document()->findBlockByNumber(edit.blockCount() - 6));
    lastLines.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    edit.setTextCursor(lastLines);
    QTest::keyClick(&edit, Qt::Key_Delete);
    expectShownAsPainted("the last lines removed");
    QFont bigger = edit.font();
    bigger.setPointSize(bigger.pointSize() + 4);
    edit.setFont(bigger);
    expectShownAsPainted("a larger font");
}

TEST_F(LineAids, CaretLineStandsWhereTheCaretIs)
{
    lines(300);
    const int rows = edit.viewport()->height() / edit.fontMetrics().height();
    // In view, on the last row, just below the view, far below and above it.
    for (const int offset : {0, 3, rows - 1, rows, rows + 2, 120, -5}) {
        SCOPED_TRACE(offset);
        edit.verticalScrollBar()->setValue(50);
        QTextCursor caret(edit.document()->findBlockByNumber(50 + offset));
        caret.movePosition(QTextCursor::EndOfBlock);
        edit.setTextCursor(caret);
        edit.verticalScrollBar()->setValue(50);
        const QRect line = edit.caretLineRect();
        const QRect cursor = edit.cursorRect();
        EXPECT_EQ(line.top(), cursor.top());
        EXPECT_EQ(line.height(), cursor.height());
        EXPECT_EQ(line.width(), edit.viewport()->width());
    }
}

TEST_F(LineAids, GutterTakesANewPalette)
{
    lines(30);
    const QColor before = gutter->palette().color(QPalette::Window);
    QPalette dark = edit.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::PlaceholderText, Qt::white);
    edit.setPalette(dark);
    const QImage after = shown(*gutter);
    EXPECT_EQ(after.pixelColor(1, 1), QColor(Qt::black));
    // The digits come in the new colours, not on tiles of the old background.
    int light = 0, old = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            light += after.pixelColor(x, y).lightness() > 200;
            old += after.pixelColor(x, y) == before;
        }
    EXPECT_GT(light, 30);
    EXPECT_LT(old, 50); // an edge of a digit may blend to it
    EXPECT_EQ(after, painted(*gutter));
}
