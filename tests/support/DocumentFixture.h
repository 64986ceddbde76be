// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/EditorFixture.h"
#include "support/ModalHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// The editor with a known clipboard text, and helpers to answer dialogs.
class DocumentFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    static QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }
    static QString clipboardText() { return QApplication::clipboard()->text(); }

    // Makes a shown modal the active window, so that keys reach its focus.
    static void activate(QWidget *modal)
    {
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    }
    // Types into an editable combo box as the user does.
    static void typeColor(QWidget *modal, const char *name, const QString &text)
    {
        QTest::keyClicks(Modal::child<QComboBox>(modal, name)->lineEdit(), text);
    }
    // Replaces a one-line field's text by typing.
    static void retype(QWidget *modal, const char *name, const QString &text)
    {
        QLineEdit *field = Modal::field(modal, name);
        field->selectAll();
        QTest::keyClicks(field, text);
        if (text.isEmpty())
            field->clear();
    }
    // The current text of a named combo box or line edit.
    static QString textOf(QWidget *modal, const char *name)
    {
        if (auto *box = modal->findChild<QComboBox *>(QString::fromLatin1(name)))
            return box->currentText();
        return Modal::field(modal, name)->text();
    }
};
