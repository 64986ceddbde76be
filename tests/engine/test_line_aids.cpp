// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CurrentLineHighlight.h"
#include "engine/HTMLCodeEdit.h"
#include "engine/LineNumberGutter.h"

#include "support/QtPrinters.h"

#include <QImage>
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
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no pixels are read from
        // a window that was not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    // The text ends with a line break, so an empty line follows the last numbered one.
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
        // Runs the event loop for a moment, so that pending updates are painted before the grab.
        QTest::qWait(20);
        const QImage shot = edit.viewport()->grab().toImage();
        // A cursor at the start of the block gives the row's height and place in viewport
        // coordinates; the line therefore has to be in view.
        const QRect r = edit.cursorRect(QTextCursor(edit.document()->findBlockByNumber(line)));
        // Four pixels from the right edge lies past the short test lines, so the pixel is
        // background and not text.
        return shot.pixelColor(shot.width() - 4, r.center().y()).rgb();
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
    // The text area begins exactly where the gutter ends, so the two neither overlap nor leave a
    // gap.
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
    // Without this, a band in the base colour would satisfy the checks above while being
    // invisible.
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
    // Both grabs force a paint, the moment when an aid that wrote formats or text into the
    // document would be caught.
    edit.viewport()->grab();
    gutter->grab();
    EXPECT_EQ(edit.document()->toRawText(), before);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    EXPECT_FALSE(edit.document()->isModified());
}
