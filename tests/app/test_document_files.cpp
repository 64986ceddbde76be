// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "page/PageDocument.h"
#include "session/DocumentFile.h"
#include "session/RecoveryFiles.h"
#include "session/SaveDialog.h"
#include "prompts/UserPrompts.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <random>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// Opens, saves, drops and closes documents in a real main window, with the files in a temporary
// folder. The byte tests write a file, open it through the form, save it with Zapisz1Click() and
// compare the bytes, so reading, decoding, encoding and writing are checked as one path. Stray
// bytes must survive that path, while lone line breaks become CR LF. Other tests answer the
// questions, errors and file choosers through ModalAnswer and then check the text, the document's
// name, the modified flag or the current folder.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file gives a marker instead of an empty array, so a missing file cannot pass
    // for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this function: the test is marked as failed, but its caller goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers a file dialog with a path.
ModalAnswer::Answer chooseFile(const QString &path)
{
    // The path is captured by value because the function returned here runs later, when the dialog
    // is up.
    return [path](QWidget *modal) { Modal::chooseFile(modal, path); };
}

ModalAnswer::Answer button(int standardButton)
{
    return [standardButton](QWidget *modal) { Modal::clickButton(modal, standardButton); };
}

// A drag that enters the widget and drops there, as the desktop delivers it.
void dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    // The drag carries the paths twice, as URLs and as plain text. The text is what an editor
    // would insert by default, so a drop that opens the file shows that the URLs came first.
    data.setUrls(urls);
    data.setText(paths.join(QLatin1Char('\n')));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the events may point at data on this stack frame.
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

class DocumentFiles : public MainFormFixture
{
protected:
    void SetUp() override
    {
        // The folder is checked before the base class goes on, so the tests do not run on without
        // a place for their files.
        ASSERT_TRUE(dir.isValid());
        MainFormFixture::SetUp();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // gtest makes a new fixture object for each test, so each starts with an empty folder, which
    // is removed with the object.
    QTemporaryDir dir;
};

struct BreakCase {
    QByteArray bytes;
    QString text;
};

void PrintTo(const BreakCase &c, std::ostream *os)
{
    *os << '"' << c.bytes.toPercentEncoding().toStdString() << '"';
}

class LineBreaks : public testing::TestWithParam<BreakCase>
{
};

} // namespace

TEST_P(LineBreaks, BecomeOneLineBreakEach)
{
    EXPECT_EQ(DocumentFile::toEditorText(GetParam().bytes), GetParam().text);
}

// CR LF counts as one break in that order only. In "a\r\r\nb" the first CR stands alone and the
// pair follows, which gives two breaks; "a\n\rb" has LF and then CR, which are two as well.
INSTANTIATE_TEST_SUITE_P(Reading, LineBreaks,
                         testing::Values(BreakCase{"a\r\nb", "a\nb"}, BreakCase{"a\nb", "a\nb"},
                                         BreakCase{"a\rb", "a\nb"}, BreakCase{"a\r\r\nb", "a\n\nb"},
                                         BreakCase{"a\n\rb", "a\n\nb"}, BreakCase{"\r", "\n"},
                                         BreakCase{"end\r\n", "end\n"}), PrintedName());

TEST_F(DocumentFiles, EveryByteButLineBreaksComesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            all.append(char(b));
    }
    all += all;
    writeBytes(path("all.htm"), all);
    ASSERT_TRUE(form->openDocument(path("all.htm"), false));
    EXPECT_FALSE(form->document().Modified);
    form->Zapisz1Click();
    EXPECT_EQ(readBytes(path("all.htm")), all);
}

TEST_F(DocumentFiles, LargeDocumentSavedPieceByPieceComesBackUnchanged)
{
    // Lines of every length up to 300, every byte but the line breaks,
    // well past the size of one written piece.
    QByteArray bytes;
    for (int line = 0; bytes.size() < 1500000; ++line) {
        // Line n has n % 301 characters, so lengths run from 0 to 300 and start over. Adding the
        // line number shifts the bytes by one from line to line, which puts the same value at many
        // different offsets.
        for (int i = 0; i < line % 301; ++i) {
            const char b = char((line + i) % 256);
            bytes.append(b == '\r' || b == '\n' ? 'x' : b);
        }
        bytes.append("\r\n");
    }
    // The last line has no break, so a writer that adds one or drops the unfinished line is
    // caught.
    bytes.append("last line");
    writeBytes(path("large.htm"), bytes);
    ASSERT_TRUE(form->openDocument(path("large.htm"), false));
    ASSERT_TRUE(form->Zapisz1Click());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both arrays of about 1.5 million
    // bytes on failure.
    EXPECT_TRUE(readBytes(path("large.htm")) == bytes);
}

// Small documents are written through one copy of their text, large ones
// line by line: both ways give the same bytes.
TEST_F(DocumentFiles, CopyAndLineByLineWriteTheSameBytes)
{
    struct Case {
        QString text;
        CodePage codePage;
        QByteArray bytes;
    };
    QString large;
    for (int line = 0; large.size() < 700000; ++line)
        large += QString(line % 301, QChar(u'a' + line % 26)) + QStringLiteral("\u0105\n");
    QByteArray largeBytes = CodePage().encode(large);
    largeBytes.replace("\n", "\r\n");
    const Case cases[] = {
        {QString(), CodePage(), ""},
        {QStringLiteral("\n\n"), CodePage(), "\r\n\r\n"},
        {QStringLiteral("end\n"), CodePage(), "end\r\n"},
        {QStringLiteral("\u0105\u00A0\u2028x\nz\u044B"), CodePage(), "\xB1\xA0&#8232;x\r\nz&#1099;"},
        {QStringLiteral("\u017C\n\U0001F600"), CodePage(CodePage::Set::Utf8, true), "\xEF\xBB\xBF\xC5\xBC\r\n\xF0\x9F\x98\x80"},
        {large, CodePage(), largeBytes},
    };
    for (const Case &c : cases) {
        PageDocument document;
        document.beginLoad(c.text, c.codePage, std::nullopt);
        document.store().setPlainText(c.text);
        document.endLoad(c.text, {});
        for (const qsizetype limit : {qsizetype(0), DocumentFile::CopyLimit}) {
            SCOPED_TRACE(limit);
            ASSERT_TRUE(DocumentFile::write(path("out.htm"), document, c.codePage, LineBreak::CrLf, limit).ok());
            EXPECT_TRUE(readBytes(path("out.htm")) == c.bytes) << c.text.left(40).toStdString();
        }
    }
}

TEST_F(DocumentFiles, LoneBreaksAreSavedAsCrLf)
{
    writeBytes(path("mixed.htm"), "one\ntwo\rthree\r\nfour");
    ASSERT_TRUE(form->openDocument(path("mixed.htm"), false));
    EXPECT_EQ(text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(path("mixed.htm")), QByteArray("one\r\ntwo\r\nthree\r\nfour"));
}

TEST_F(DocumentFiles, OpenSetsNameAndPanel)
{
    writeBytes(path("a.html"), "<P>");
    key(Qt::Key_X);
    {
        ModalAnswer no(button(QMessageBox::No));
        ModalAnswer pick(chooseFile(path("a.html")));
        form->Otwrz1Click();
    }
    EXPECT_EQ(text(), QStringLiteral("<P>"));
    EXPECT_EQ(form->document().CurrentFileName, path("a.html"));
    EXPECT_EQ(statusText("StatusPanel1"), path("a.html"));
    EXPECT_FALSE(form->document().Modified);
}

namespace {

struct CharsetCase {
    const char *name;
    QByteArray bytes;
    // UTF-16, so that a row can also hold a lone surrogate, which stands for a stray byte.
    const char16_t *shown;
    // The text expected in the status bar. If the declared set is not one the editor holds, it
    // names the set in use and then the declared one.
    const char *panel;
};

void PrintTo(const CharsetCase &c, std::ostream *os)
{
    *os << c.name;
}

class DocumentCharsets : public DocumentFiles, public testing::WithParamInterface<CharsetCase>
{
};

} // namespace

// The letters show as themselves in the document's set, which the status
// bar names; the file is written back byte for byte; New starts again in
// ISO-8859-2.
TEST_P(DocumentCharsets, ShowTheLettersAndKeepTheBytes)
{
    const CharsetCase c = GetParam();
    writeBytes(path("page.htm"), c.bytes);
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    EXPECT_EQ(text(), QString::fromUtf16(c.shown));
    EXPECT_EQ(statusText("StatusPanel2"), QString::fromLatin1(c.panel));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(path("page.htm")), c.bytes);
    form->Nowy1Click();
    EXPECT_EQ(statusText("StatusPanel2"), QStringLiteral("ISO-8859-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Open, DocumentCharsets,
    testing::Values(CharsetCase{"Undeclared", "\xB1\xB6\xBC", u"ąśź", "ISO-8859-2"},
                    CharsetCase{"UndeclaredWindowsLetters", "\xB9\x9C\x9F", u"ąśź", "Windows-1250"},
                    CharsetCase{"DeclaredWindows", "<meta charset=windows-1250>\xB9\xB1",
                                u"<meta charset=windows-1250>ą±", "Windows-1250"},
                    CharsetCase{"DeclaredIso", "<meta charset=ISO-8859-2>\xB9", u"<meta charset=ISO-8859-2>š",
                                "ISO-8859-2"},
                    CharsetCase{"DeclaredNotHeld", "<meta charset=KOI8-R>w\xB1s", u"<meta charset=KOI8-R>wąs",
                                "ISO-8859-2 (deklaracja: KOI8-R)"},
                    CharsetCase{"DeclaredInText", "<p>charset=utf-8 \xB9\x9C</p>", u"<p>charset=utf-8 ąś</p>",
                                "Windows-1250"},
                    CharsetCase{"UndeclaredUtf8", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", u"Zażółć",
                                "UTF-8"},
                    CharsetCase{"DeclaredUtf8WithAStrayByte", "<meta charset=\"utf-8\">\xC4\x85\xB9",
                                u"<meta charset=\"utf-8\">ą\xDCB9", "UTF-8"},
                    CharsetCase{"ByteOrderMark", "\xEF\xBB\xBF<P>\xC4\x85\r\n", u"<P>ą\r\n", "UTF-8"},
                    CharsetCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", u"", "UTF-8"}),
    NamedBy(CaseName::Name()));

namespace {

// Bytes as read and as written back: line breaks become CR LF, nothing else
// changes.
struct RoundTripCase {
    const char *name;
    QByteArray bytes;
    // The same as bytes wherever the input has no lone CR or LF.
    QByteArray written;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class Utf8Files : public DocumentFiles, public testing::WithParamInterface<RoundTripCase>
{
};

} // namespace

TEST_P(Utf8Files, ComeBackAsTheyWere)
{
    const RoundTripCase c = GetParam();
    writeBytes(path("page.htm"), c.bytes);
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    EXPECT_EQ(form->htmlCode()->codePage().set(), CodePage::Set::Utf8);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(path("page.htm")), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Open, Utf8Files,
    testing::Values(
        RoundTripCase{"MixedLineBreaks", "\xC4\x85\ra\nb\r\nc\n\r", "\xC4\x85\r\na\r\nb\r\nc\r\n\r\n"},
        RoundTripCase{"LineBreakCutsASequence", "<meta charset=utf-8>\xC4\x85\xC4\r\xE2\x82\n\xAC",
                      "<meta charset=utf-8>\xC4\x85\xC4\r\n\xE2\x82\r\n\xAC"},
        RoundTripCase{"ByteOrderMarkAndLoneBreaks", "\xEF\xBB\xBF\r\r\n\n", "\xEF\xBB\xBF\r\n\r\n\r\n"},
        RoundTripCase{"ByteOrderMarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF"},
        RoundTripCase{"OverlongAndSurrogates", "<meta charset=utf-8>\xC0\xAF\xED\xA0\x80\xED\xBF\xBF",
                      "<meta charset=utf-8>\xC0\xAF\xED\xA0\x80\xED\xBF\xBF"},
        RoundTripCase{"SeparatorsAndNul", QByteArray("\xE2\x80\xA8\0\xE2\x80\xA9\xC2\x85", 10),
                      QByteArray("\xE2\x80\xA8\0\xE2\x80\xA9\xC2\x85", 10)}),
    NamedBy(CaseName::Name()));

// Random bytes, each behind a start that chooses one set, and random
// mixtures of characters and stray bytes without one.
TEST_F(DocumentFiles, RandomBytesComeBackWhicheverSetIsChosen)
{
    const std::vector<std::pair<QByteArray, CodePage::Set>> starts = {
        {"", CodePage::Set::Iso8859_2},
        {"<meta charset=windows-1250> ", CodePage::Set::Windows1250},
        {"<meta charset=utf-8> ", CodePage::Set::Utf8},
        {"\xEF\xBB\xBF", CodePage::Set::Utf8},
    };
    const QByteArrayList pieces = {"a", "<P>", "\r\n", "\xC4\x85", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                   "\xB9", "\xC4", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF",
                                   "\xEF\xBB\xBF", "\xE2\x80\xA9", "\xFF", QByteArray(1, '\0')};
    std::mt19937 random(16);
    for (int round = 0; round < 40; ++round) {
        QByteArray noise;
        for (int i = int(random() % 200); i > 0; --i) {
            const char b = char(random() % 256);
            if (b != '\r' && b != '\n')
                noise.append(b);
        }
        QByteArray mixture;
        for (int i = int(random() % 40); i > 0; --i)
            mixture += pieces.at(int(random() % pieces.size()));
        for (const auto &[start, set] : starts) {
            for (const QByteArray &rest : {noise, mixture}) {
                const QByteArray bytes = start + rest;
                writeBytes(path("random.htm"), bytes);
                ASSERT_TRUE(form->openDocument(path("random.htm"), false));
                if (!start.isEmpty()) {
                    EXPECT_EQ(form->htmlCode()->codePage().set(), set);
                }
                ASSERT_TRUE(form->Zapisz1Click());
                ASSERT_EQ(readBytes(path("random.htm")), bytes)
                    << "round " << round << ", " << bytes.toHex().toStdString();
            }
        }
    }
}

TEST_F(DocumentFiles, TypedLetterInAWindowsDocumentShowsAndKeepsItsByte)
{
    writeBytes(path("page.htm"), "\x9C");
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    form->htmlCode()->moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Click, form->htmlCode(), Qt::Key_unknown, QStringLiteral("ś"),
                        Qt::NoModifier);
    EXPECT_EQ(text(), QStringLiteral("ś\u00B6"));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(path("page.htm")), QByteArray("\x9C\xB6"));
}

TEST_F(DocumentFiles, MissingFileShowsTheErrorAndChangesNothing)
{
    setText(QStringLiteral("old"));
    form->document().Modified = true;
    QString shown;
    {
        ModalAnswer error([&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
        EXPECT_FALSE(form->openDocument(path("none.htm"), false));
    }
    EXPECT_TRUE(shown.startsWith(QStringLiteral("HTML Veltrane|"))) << shown.toStdString();
    // The box names the file and, in Polish, the cause.
    EXPECT_TRUE(shown.contains(path("none.htm"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Brak pliku"))) << shown.toStdString();
    EXPECT_EQ(text(), QStringLiteral("old"));
    EXPECT_TRUE(form->document().Modified);
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
}

TEST_F(DocumentFiles, TooLargeFileIsRefusedAndTheOldTextStays)
{
    QFile big(path("big.htm"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(DocumentFile::MaxBytes + 1));
    big.close();
    setText(QStringLiteral("old"));
    {
        const UserPrompts::Answering error([](const UserPrompts::Prompt &) { return int(QMessageBox::Ok); });
        EXPECT_FALSE(form->openDocument(path("big.htm"), false));
    }
    EXPECT_EQ(text(), QStringLiteral("old"));
}

// Only regular files open: a device never ends and a pipe would block the
// window until someone writes to it.
TEST_F(DocumentFiles, DevicesAndPipesAreRefusedAndTheOldTextStays)
{
    const QByteArray fifo = QFile::encodeName(path("pipe.htm"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    for (const QString &name : {QStringLiteral("/dev/zero"), path("pipe.htm")}) {
        SCOPED_TRACE(name.toStdString());
        setText(QStringLiteral("old"));
        form->document().CurrentFileName = path("old.htm");
        QString shown;
        {
            const UserPrompts::Answering error([&shown](const UserPrompts::Prompt &prompt) {
                shown = prompt.text;
                return int(QMessageBox::Ok);
            });
            EXPECT_FALSE(form->openDocument(name, false));
        }
        EXPECT_EQ(shown, QStringLiteral("Nie można otworzyć %1: to nie jest zwykły plik.").arg(name));
        EXPECT_EQ(text(), QStringLiteral("old"));
        EXPECT_EQ(form->document().CurrentFileName, path("old.htm"));
    }
}

TEST_F(DocumentFiles, SaveAsWritesAndNamesTheDocument)
{
    setText(QStringLiteral("<B>x</B>"));
    form->document().Modified = true;
    {
        ModalAnswer pick(chooseFile(path("new")));
        EXPECT_TRUE(form->Zapiszjako1Click());
    }
    // The default extension is added.
    EXPECT_EQ(readBytes(path("new.htm")), QByteArray("<B>x</B>"));
    EXPECT_EQ(form->document().CurrentFileName, path("new.htm"));
    EXPECT_EQ(statusText("StatusPanel1"), path("new.htm"));
    EXPECT_EQ(QDir::currentPath(), dir.path());
    EXPECT_FALSE(form->document().Modified);
}

// Save As proposes the document's own name in its own folder, and its
// first filter shows both endings of a page.
TEST_F(DocumentFiles, SaveAsProposesTheCurrentNameInItsFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("site")));
    const QString page = path("site/strona.htm");
    writeBytes(page, "<P>");
    ASSERT_TRUE(form->openDocument(page, false));
    ASSERT_EQ(form->document().CurrentFileName, page);
    QDir::setCurrent(dir.path());
    QString folder, proposed;
    QStringList filters;
    {
        ModalAnswer look([&](QWidget *modal) {
            auto *chooser = qobject_cast<QFileDialog *>(modal);
            ASSERT_TRUE(chooser);
            folder = chooser->directory().absolutePath();
            proposed = chooser->selectedFiles().value(0);
            filters = chooser->nameFilters();
            Modal::reject(modal);
        });
        EXPECT_FALSE(form->Zapiszjako1Click());
    }
    EXPECT_EQ(folder, path("site"));
    EXPECT_EQ(proposed, page);
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.first().endsWith(QStringLiteral("(*.html *.htm)"))) << filters.first().toStdString();
}

TEST_F(DocumentFiles, OverwriteAnsweredNoKeepsTheChooserOpen)
{
    writeBytes(path("old.htm"), "keep");
    setText(QStringLiteral("new"));
    QString question;
    bool stillOpen = false;
    {
        ModalAnswer pick([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            {
                // An answer inside an answer: the outer one has the file chooser, which asks about
                // overwriting while the name is being entered. The inner one exists just for that
                // call and says No.
                ModalAnswer no([&question](QWidget *box) {
                    question = qobject_cast<QMessageBox *>(box)->text();
                    Modal::clickButton(box, QMessageBox::No);
                });
                Modal::chooseFile(dialog, path("old.htm"));
            }
            // Read after the question is answered and before reject() closes the chooser; the user
            // must still be able to give another name.
            stillOpen = dialog->isVisible();
            dialog->reject();
        });
        EXPECT_FALSE(form->Zapiszjako1Click());
    }
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(question, QStringLiteral("Plik \"") + QDir::toNativeSeparators(path("old.htm"))
                            + QStringLiteral("\" już istnieje.\r\nCzy na pewno chcesz go zastąpić?"));
    EXPECT_EQ(readBytes(path("old.htm")), QByteArray("keep"));
}

TEST_F(DocumentFiles, SaveAsOntoAFolderSaysSoAndKeepsTheChooserOpen)
{
    for (const char *name : {"folder", "pages.htm"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
        open({}); // a chooser that has not seen the other folder
        setText(QStringLiteral("text"));
        form->document().Modified = true;
        QString title;
        QString said;
        bool stillOpen = false;
        {
            ModalAnswer pick([&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                ASSERT_NE(dialog, nullptr);
                {
                    ModalAnswer told([&](QWidget *box) {
                        title = box->windowTitle();
                        said = qobject_cast<QMessageBox *>(box)->text();
                        Modal::accept(box);
                    });
                    Modal::chooseFile(dialog, path(name));
                }
                stillOpen = dialog->isVisible();
                dialog->reject();
            });
            EXPECT_FALSE(form->Zapiszjako1Click());
        }
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(title, QStringLiteral("Uwaga!"));
        EXPECT_EQ(said, QStringLiteral("\"") + QDir::toNativeSeparators(path(name))
                            + QStringLiteral("\" jest folderem.\r\nPodaj nazwę pliku."));
        EXPECT_TRUE(QFileInfo(path(name)).isDir());
        EXPECT_TRUE(form->document().Modified);
        EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
    }
}

TEST_F(DocumentFiles, FailedSaveKeepsModifiedAndTheName)
{
    setText(QStringLiteral("text"));
    form->document().Modified = true;
    form->document().CurrentFileName = path("missing-folder/doc.htm");
    {
        ModalAnswer error([](QWidget *modal) { Modal::accept(modal); });
        EXPECT_FALSE(form->Zapisz1Click());
    }
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(form->document().CurrentFileName, path("missing-folder/doc.htm"));
}

TEST_F(DocumentFiles, NewAnsweredYesThenSaveCancelledKeepsTheDocument)
{
    setText(QStringLiteral("unsaved"));
    form->document().Modified = true;
    {
        ModalAnswer yes(button(QMessageBox::Yes));
        ModalAnswer cancel([](QWidget *modal) { Modal::reject(modal); });
        form->Nowy1Click();
    }
    EXPECT_EQ(text(), QStringLiteral("unsaved"));
    EXPECT_TRUE(form->document().Modified);
}

TEST_F(DocumentFiles, NewAnsweredNoEmptiesTheEditor)
{
    writeBytes(path("a.htm"), "abc");
    ASSERT_TRUE(form->openDocument(path("a.htm"), false));
    key(Qt::Key_X);
    {
        ModalAnswer no(button(QMessageBox::No));
        form->Nowy1Click();
    }
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(form->document().Modified);
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
    EXPECT_EQ(statusText("StatusPanel1"), QString());
}

TEST_F(DocumentFiles, QuestionAnsweredCancelStopsOpen)
{
    setText(QStringLiteral("mine"));
    form->document().Modified = true;
    {
        ModalAnswer cancel(button(QMessageBox::Cancel));
        form->Otwrz1Click();
    }
    EXPECT_EQ(text(), QStringLiteral("mine"));
    EXPECT_TRUE(form->document().Modified);
}

TEST_F(DocumentFiles, DropOpensTheFirstFileOnly)
{
    writeBytes(path("one.htm"), "first");
    writeBytes(path("two.htm"), "second");
    writeBytes(path("three.htm"), "third");
    dropFiles(form.get(), {path("one.htm"), path("two.htm"), path("three.htm")});
    EXPECT_EQ(text(), QStringLiteral("first"));
    EXPECT_EQ(form->document().CurrentFileName, path("one.htm"));
    EXPECT_EQ(QDir::currentPath(), dir.path());
}

TEST_F(DocumentFiles, DropOnModifiedDocumentAnsweredCancelChangesNothing)
{
    writeBytes(path("one.htm"), "first");
    setText(QStringLiteral("mine"));
    form->document().Modified = true;
    {
        ModalAnswer cancel(button(QMessageBox::Cancel));
        dropFiles(form.get(), {path("one.htm")});
    }
    EXPECT_EQ(text(), QStringLiteral("mine"));
}

TEST_F(DocumentFiles, FileDroppedOnTheTextIsNotPastedAsPath)
{
    writeBytes(path("one.htm"), "first");
    setText(QStringLiteral("abc"));
    dropFiles(form->htmlCode()->viewport(), {path("one.htm")});
    EXPECT_EQ(text(), QStringLiteral("first"));
    EXPECT_EQ(form->document().CurrentFileName, path("one.htm"));
}

// The scratch file beside the program goes also when the close is
// cancelled: the end-to-end scenario test_scratch_file runs a copy of the
// program in a folder of its own to see it, since no test writes beside
// its binary.
TEST_F(DocumentFiles, CloseAnsweredCancelStaysOpen)
{
    form->document().Modified = true;
    {
        ModalAnswer cancel(button(QMessageBox::Cancel));
        EXPECT_FALSE(form->close());
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->document().Modified);
}

TEST_F(DocumentFiles, CommandLineDocumentOpensInItsFolder)
{
    writeBytes(path("cmd.htm"), "from command line");
    open({path("cmd.htm")});
    EXPECT_EQ(text(), QStringLiteral("from command line"));
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(statusText("StatusPanel1"), path("cmd.htm"));
    EXPECT_EQ(QDir::currentPath(), dir.path());
}

TEST_F(DocumentFiles, BareCommandLineNameIsInTheCurrentFolder)
{
    writeBytes(path("bare.htm"), "bare");
    QDir::setCurrent(dir.path());
    open({QStringLiteral("bare.htm")});
    EXPECT_EQ(text(), QStringLiteral("bare"));
    EXPECT_EQ(form->document().CurrentFileName, path("bare.htm"));
}

TEST_F(DocumentFiles, ACommandLinePageThatIsNotThereYetOpensUnderItsNameAndCtrlSWritesIt)
{
    QDir::setCurrent(dir.path());
    const QString page = path("nowa.htm");
    {
        NoModal none;
        open({QStringLiteral("nowa.htm")});
        // The window coming back finds no file, as it was: nothing to say.
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(form.get(), &activation);
        QTest::qWait(50);
    }
    EXPECT_EQ(form->document().CurrentFileName, page);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("nowa.htm – HTML Editor"));
    EXPECT_EQ(statusText("StatusPanel1"), page);
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(form->document().Modified);
    EXPECT_FALSE(QFile::exists(page));

    key(Qt::Key_A);
    EXPECT_TRUE(form->document().Modified);
    // Its unsaved text holds the name, as an opened page's does.
    EXPECT_TRUE(QFile::exists(RecoveryFiles::lockFile(page)));
    {
        NoModal none;
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(readBytes(page), "a");
    EXPECT_FALSE(form->document().Modified);
    EXPECT_FALSE(QFile::exists(RecoveryFiles::lockFile(page)));
}

namespace {

// A command-line name that is no page to be: its error, as for a page that
// cannot be read.
struct RefusedName {
    const char *argument;
    const char *named; // what the error box names
};

void PrintTo(const RefusedName &c, std::ostream *os)
{
    *os << c.argument;
}

class RefusedCommandLineName : public DocumentFiles, public testing::WithParamInterface<RefusedName>
{
};

} // namespace

TEST_P(RefusedCommandLineName, ShowsItsErrorAndStartsUntitled)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    writeBytes(path("file.htm"), "page");
    QString shown;
    {
        ModalAnswer error([&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        open({path(GetParam().argument)});
    }
    EXPECT_TRUE(shown.contains(path(GetParam().named))) << shown.toStdString();
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
    EXPECT_FALSE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedCommandLineName,
                         testing::Values(RefusedName{"absent/nowa.htm", "absent"}, RefusedName{"sub", "sub"},
                                         RefusedName{"file.htm/nowa.htm", "file.htm"}),
                         PrintedName());

TEST_F(DocumentFiles, UnreadableCommandLineDocumentStillStartsTheProgram)
{
    {
        ModalAnswer error([](QWidget *modal) { Modal::accept(modal); });
        open({path("absent/none.htm")});
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->document().Modified);
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
}
