// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QTest>

#include <gtest/gtest.h>

// A shown editor window holding the keyboard focus; offsets as commands count them.
class EditorFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        edit.show();
        edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
    }

    void setText(const QString &text) { edit.loadText(text); }
    // The text with that much selected from start (none: the caret at start).
    void load(const QString &text, int start = 0, int length = 0)
    {
        setText(text);
        select(start, length);
    }
    void caretAt(int offset) { EditorText::setCaret(edit, offset); }
    void select(int start, int length) { EditorText::setSelection(edit, start, length); }
    QString text() const { return EditorText::wholeText(edit); }
    int selStart() const { return EditorText::selStart(edit); }
    int selLength() const { return EditorText::selLength(edit); }

    THTMLCodeEdit edit;
};
