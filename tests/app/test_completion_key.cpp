// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "editor/CompletionPopup.h"

#include "support/QtPrinters.h"

#include <QStatusBar>

namespace {

using CompletionKey = MainFormFixture;

} // namespace

// Ctrl+J opens the list where nothing opened it by itself; where nothing
// completes, the status bar says so and the text stays.
TEST_F(CompletionKey, OpensTheListOrSaysWhyNot)
{
    setText(QStringLiteral("<p>x</p>\r\n<"));
    form->htmlCode()->moveCursor(QTextCursor::End);
    key(Qt::Key_J, Qt::ControlModifier);
    CompletionPopup &popup = form->htmlCode()->completion();
    ASSERT_TRUE(popup.isOpen());
    key(Qt::Key_S);
    key(Qt::Key_T);
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<strike"));
    EXPECT_FALSE(popup.isOpen());

    key(Qt::Key_Greater);
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Przy kursorze nie ma czego uzupełnić."));
    EXPECT_EQ(text(), QStringLiteral("<p>x</p>\r\n<strike>"));
}
