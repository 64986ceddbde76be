// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainForm.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown main window with the keyboard focus in the editor. Opening and
// saving move the working folder; it is given back after each test.
class MainFormFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        workingFolder = QDir::currentPath();
        open({});
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(workingFolder);
    }

    void open(const QStringList &arguments)
    {
        form = std::make_unique<TForm1>(arguments);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The window builds its menu items once it has painted.
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->findChild<QAction *>(QStringLiteral("Zapisz1")); }));
        form->htmlCode()->setFocus();
    }

    // What the status bar's label of that object name shows.
    QString statusText(const char *name) const
    {
        const auto *label = form->findChild<QLabel *>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    // Keys go through the window like real input, shortcuts included.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A dialog that just closed hands the activation back a moment
        // later; a key sent before then would reach no window.
        if (QApplication::activeModalWidget() == nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            if (QApplication::focusWidget() == nullptr)
                form->htmlCode()->setFocus();
        }
        QTest::keyClick(form->windowHandle(), k, mods);
    }

    void setText(const QString &text)
    {
        form->htmlCode()->setPlainText(text);
        form->document().Modified = false;
    }
    QString text() const { return EditorText::wholeText(*form->htmlCode()); }
    int selStart() const { return EditorText::selStart(*form->htmlCode()); }
    int selLength() const { return EditorText::selLength(*form->htmlCode()); }
    void select(int start, int length) { EditorText::setSelection(*form->htmlCode(), start, length); }

    std::unique_ptr<TForm1> form;
    QString workingFolder;
};
