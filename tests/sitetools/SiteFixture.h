// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/DocumentManager.h"
#include "sitetools/SiteDialog.h"
#include "sitetools/SiteSearchRun.h"
#include "sitetools/SiteTools.h"
#include "editor/HTMLCodeEdit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A window with the editor, its document and the site tools, over a site
// of three pages written to a temporary folder: "Łódź" in ISO-8859-2,
// Windows-1250 and UTF-8 (LF and CR LF), a page without it, a picture and a
// page in a subfolder.
class SiteFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.isValid());
        workingFolder = QDir::currentPath();
        window = std::make_unique<QMainWindow>();
        editor = new THTMLCodeEdit(window.get());
        window->setCentralWidget(editor);
        document = new DocumentManager(*editor, window.get());
        tools = new SiteTools(*window, *editor, *document);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        write("iso.htm", "<P>\xA3\xF3" "d\xBC i Warszawa</P>\n<P>znowu \xA3\xF3" "d\xBC</P>\n");
        write("win.htm", "<META charset=\"windows-1250\">\r\n<P>\xA3\xF3" "d\x9F</P>\r\n");
        write("utf.html", "<meta charset=\"utf-8\">\n<p>\xC5\x81\xC3\xB3" "d\xC5\xBA</p>\n");
        write("inna.htm", "<P>Krak\xF3w</P>\n");
        write("obraz.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
        write("dzial/pod.htm", "<P>\xA3\xF3" "d\xBC</P>\n");
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(workingFolder);
    }

    QString path(const QString &name) const { return site.filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The dialog's fields as the user fills them.
    static void fill(TSiteDialog &dialog, const char *field, const QString &text)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_TRUE(edit);
        edit->setText(text);
    }
    // Presses the dialog's start button and waits for the search to end.
    void start(TSiteDialog &dialog)
    {
        dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !tools->run().isRunning(); }, 20000));
    }
    // The find dialog over the site, searching for text.
    TSiteDialog &finding(const QString &text)
    {
        tools->Znajdzwplikach();
        TSiteDialog &dialog = tools->findDialog();
        fill(dialog, "Edit1", text);
        fill(dialog, "Edit3", site.path());
        return dialog;
    }
    TSiteDialog &replacing(const QString &text, const QString &replacement)
    {
        tools->Zamienwplikach();
        TSiteDialog &dialog = tools->replaceDialog();
        fill(dialog, "Edit1", text);
        fill(dialog, "Edit2", replacement);
        fill(dialog, "Edit3", site.path());
        return dialog;
    }

    QTemporaryDir site;
    QString workingFolder;
    std::unique_ptr<QMainWindow> window;
    THTMLCodeEdit *editor = nullptr;
    DocumentManager *document = nullptr;
    SiteTools *tools = nullptr;
};
