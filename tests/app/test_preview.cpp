// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "tools/Preview.h"
#include "prompts/UserPrompts.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Checks the preview in a browser, from the bytes written for it to the program that is started.
// The table tests call the function that adds a BASE tag, which lets relative addresses in the
// page point at the document's own folder. The other tests point the BROWSER variable at a small
// script that notes its arguments, run the preview from the form, and read the page that the
// script was given. They also check that the document, its modified mark and the clipboard stay as
// they were.
struct BaseCase {
    const char *name;
    const char *page;
    const char *document;
    const char *expected;
};

void PrintTo(const BaseCase &c, std::ostream *os)
{
    *os << c.name;
}

// These rows need no window: withBase takes the bytes of a page and the path of its document, and
// returns the bytes to write.
class PreviewBase : public testing::TestWithParam<BaseCase>
{
};

// The marker makes a file that cannot be read differ from an empty one in a failed comparison.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Sets an environment variable for one test.
class ScopedEnv
{
public:
    // The old value is read in the initialisers, before the body overwrites it.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // qgetenv gives an empty value both for a variable that is empty and for one that is not set.
    // m_had tells them apart, so an unset one is removed again and not left behind empty.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept and not copied, so the name has to live as long as the object; the tests
    // pass string literals.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A browser that writes down what it was asked to open.
class RecordingBrowser
{
public:
    // The script writes one argument per line into a temporary file and then renames it to
    // ".args". A reader that sees ".args" therefore finds it complete, never half written.
    RecordingBrowser()
    {
        m_script = m_dir.filePath(QStringLiteral("przegladarka"));
        QFile script(m_script);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        // Closed before it is used, since Linux refuses to run a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray command() const { return QFile::encodeName(m_script); }

    // The arguments of the call, once it came; empty when none came.
    QStringList arguments() const
    {
        QElapsedTimer clock;
        clock.start();
        // The browser is a process of its own and may answer late, so this waits up to ten
        // seconds. qWait keeps events running meanwhile, so the form goes on working.
        while (!QFile::exists(m_script + QStringLiteral(".args")) && clock.elapsed() < 10000)
            QTest::qWait(20);
        const QString text = QString::fromUtf8(readBytes(m_script + QStringLiteral(".args")));
        // Each line ends in a line feed, which would leave an empty last piece; SkipEmptyParts
        // drops it, and would drop an empty argument too.
        return text.split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QString m_script;
};

} // namespace

TEST_P(PreviewBase, PointsAtTheDocumentsFolder)
{
    EXPECT_EQ(Preview::withBase(QByteArray(GetParam().page), QString::fromUtf8(GetParam().document)),
              QByteArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PreviewBase,
    testing::Values(
        BaseCase{"AfterHead", "<HTML><HEAD><TITLE>x</TITLE></HEAD>", "/home/ala/strony/a.html",
                 "<HTML><HEAD><BASE href=\"file:///home/ala/strony/\"><TITLE>x</TITLE></HEAD>"},
        BaseCase{"LowerCaseHeadWithAttributes", "<html>\r\n<head lang=pl>\r\n<title>",
                 "/home/ala/a.html", "<html>\r\n<head lang=pl><BASE href=\"file:///home/ala/\">\r\n<title>"},
        BaseCase{"HeaderIsNoHead", "<header>x</header>", "/s/a.html",
                 "<BASE href=\"file:///s/\"><header>x</header>"},
        BaseCase{"NoHead", "<P>tekst", "/s/a.html", "<BASE href=\"file:///s/\"><P>tekst"},
        BaseCase{"EmptyPage", "", "/s/a.html", "<BASE href=\"file:///s/\">"},
        BaseCase{"Untitled", "<HEAD><P>", "", "<HEAD><P>"},
        BaseCase{"FolderNameEncoded", "<HEAD>\xB1", "/tmp/moje strony/\xC5\xBC\xC3\xB3\xC5\x82w\"/a.html",
                 "<HEAD><BASE href=\"file:///tmp/moje%20strony/%C5%BC%C3%B3%C5%82w%22/\">\xB1"}),
    NamedBy(CaseName::Name()));

TEST_F(MainFormFixture, PreviewOpensTheEditorsBytesAndLeavesTheDocumentAlone)
{
    QTemporaryDir docs;
    RecordingBrowser browser;
    const ScopedEnv env("BROWSER", browser.command() + " --nowe-okno %s");
    form->document().CurrentFileName = docs.filePath(QStringLiteral("strona.html"));
    // The page goes out in the document's own set: ISO-8859-2 "ą" is byte 0xB1.
    setText(QStringLiteral("<HTML>\n<HEAD>\n</HEAD>\n<BODY>\u0105</BODY>"));
    QTest::keyClicks(form->htmlCode(), QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(QStringLiteral("schowek"));

    key(Qt::Key_F9);
    const QStringList arguments = browser.arguments();
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0], QStringLiteral("--nowe-okno"));
    const QString page = QUrl(arguments[1]).toLocalFile();
    const QByteArray base = "<BASE href=\"" + QUrl::fromLocalFile(docs.path() + u'/').toEncoded() + "\">";
    EXPECT_EQ(readBytes(page), "x<HTML>\r\n<HEAD>" + base + "\r\n</HEAD>\r\n<BODY>\xB1</BODY>");
    // A private folder, readable by its owner only.
    EXPECT_EQ(QFile::permissions(QFileInfo(page).absolutePath())
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(text(), QStringLiteral("x<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\u0105</BODY>"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("schowek"));

    // The preview files go with the program.
    form.reset();
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_FALSE(QDir(QFileInfo(page).absolutePath()).exists());
}

TEST_F(MainFormFixture, PreviewWritesTheBytesAWindows1250PageHolds)
{
    QTemporaryDir docs;
    RecordingBrowser browser;
    const ScopedEnv env("BROWSER", browser.command());
    const QString path = docs.filePath(QStringLiteral("cp1250.html"));
    const QByteArray bytes = "<HEAD><META http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">"
                             "</HEAD>\r\n\xB9\x9C\xA0\x81";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(form->openDocument(path, false));
    key(Qt::Key_F9);
    const QStringList arguments = browser.arguments();
    ASSERT_EQ(arguments.size(), 1);
    QByteArray expected = bytes;
    expected.insert(6, "<BASE href=\"" + QUrl::fromLocalFile(docs.path() + u'/').toEncoded() + "\">");
    EXPECT_EQ(readBytes(QUrl(arguments[0]).toLocalFile()), expected);
    EXPECT_FALSE(form->document().Modified);
}

TEST_F(MainFormFixture, PreviewOfAnUntitledDocumentHasNoBase)
{
    RecordingBrowser browser;
    const ScopedEnv env("BROWSER", browser.command());
    setText(QStringLiteral("<HEAD>"));
    form->item("Podgldwprzegldarce1")->trigger();
    const QStringList arguments = browser.arguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(readBytes(QUrl(arguments[0]).toLocalFile()), QByteArray("<HEAD>"));
    EXPECT_FALSE(form->document().Modified);
}

TEST_F(MainFormFixture, PreviewSaysSoWhenNoBrowserStarts)
{
    QTemporaryDir nowhere;
    const ScopedEnv env("BROWSER", QFile::encodeName(nowhere.filePath(QStringLiteral("brak"))) + ":"
                                       + QFile::encodeName(nowhere.filePath(QStringLiteral("brak2"))));
    setText(QStringLiteral("<P>"));
    UserPrompts::Prompt shown;
    const UserPrompts::Answering answer([&shown](const UserPrompts::Prompt &prompt) {
        shown = prompt;
        return int(QMessageBox::Ok);
    });
    form->item("Podgldwprzegldarce1")->trigger();
    EXPECT_EQ(shown.kind, UserPrompts::Kind::Error);
    EXPECT_EQ(shown.text, QStringLiteral("Nie udało się uruchomić przeglądarki, aby pokazać podgląd strony."));
    EXPECT_EQ(text(), QStringLiteral("<P>"));
}
