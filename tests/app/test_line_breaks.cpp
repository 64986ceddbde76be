// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "page/PageDocument.h"
#include "session/DocumentFile.h"
#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>
#include <string>
#include <vector>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class LineBreakFiles : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MainFormFixture::SetUp();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString shown() const { return statusText("StatusLineBreaks"); }
    // The item of "Końce wierszy" that is checked, by its object name.
    QString checkedItem()
    {
        QString name;
        for (const char *item : {"WierszeWindows1", "WierszeUnix1"}) {
            if (form->item(item)->isChecked())
                name += QString::fromLatin1(item);
        }
        return name;
    }
    void caretAtEndOfLine(int line)
    {
        QTextCursor c(form->htmlCode()->document()->findBlockByNumber(line));
        c.movePosition(QTextCursor::EndOfBlock);
        form->htmlCode()->setTextCursor(c);
    }

    QTemporaryDir dir;
};

struct PageCase {
    const char *name;
    QByteArray bytes;
    QByteArray written; // after Enter and "x" at the end of the first line
    const char *shown;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineBreakPages : public LineBreakFiles, public testing::WithParamInterface<PageCase>
{
};

} // namespace

// A page keeps the line breaks of its file through an edit and a save when
// they are all LF; any other page, and a page without any, is written with
// CR LF. The status bar and the menu show which.
TEST_P(LineBreakPages, AreWrittenBackAsThePageHadThem)
{
    const PageCase &c = GetParam();
    writeBytes(path("page.htm"), c.bytes);
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
    EXPECT_EQ(checkedItem(), QLatin1String(c.shown == QByteArray("LF") ? "WierszeUnix1" : "WierszeWindows1"));
    // Inside, a line break is CR LF whatever the file has.
    EXPECT_FALSE(text().contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
    caretAtEndOfLine(0);
    key(Qt::Key_Return);
    key(Qt::Key_X);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(path("page.htm")), c.written);
    // Read again, it is the same page.
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Open, LineBreakPages,
    testing::Values(PageCase{"Lf", "<P>a</P>\n<P>b</P>\n", "<P>a</P>\nx\n<P>b</P>\n", "LF"},
                    PageCase{"CrLf", "<P>a</P>\r\n<P>b</P>\r\n", "<P>a</P>\r\nx\r\n<P>b</P>\r\n", "CR LF"},
                    PageCase{"Mixed", "<P>a</P>\n<P>b</P>\r\nc\n", "<P>a</P>\r\nx\r\n<P>b</P>\r\nc\r\n", "CR LF"},
                    PageCase{"LoneCr", "<P>a</P>\r<P>b</P>\r", "<P>a</P>\r\nx\r\n<P>b</P>\r\n", "CR LF"},
                    PageCase{"LfAndCrInOneLine", "<P>a</P>\n\r", "<P>a</P>\r\nx\r\n\r\n", "CR LF"},
                    PageCase{"NoBreak", "<P>a</P>", "<P>a</P>\r\nx", "CR LF"},
                    PageCase{"OnlyLfs", "\n\n", "\nx\n\n", "LF"},
                    PageCase{"LfUtf8WithMark", "\xEF\xBB\xBF<P>\xC4\x85</P>\n\xFF", "\xEF\xBB\xBF<P>\xC4\x85</P>\nx\n\xFF",
                             "LF"},
                    PageCase{"LfWindows1250", "<P>\xB9\x9C</P>\n", "<P>\xB9\x9C</P>\nx\n", "LF"}),
    PrintedName());

// Small documents are written through one copy of their text, large ones
// line by line: both keep LF alike.
TEST_F(LineBreakFiles, CopyAndLineByLineWriteLfAlike)
{
    QString large;
    for (int line = 0; large.size() < 700000; ++line)
        large += QString(line % 301, QChar(u'a' + line % 26)) + QStringLiteral("\u0105\n");
    const QByteArray largeBytes = CodePage().encode(large);
    for (const QString &lines : {QStringLiteral("a\n\nb\n"), large}) {
        PageDocument document;
        document.beginLoad(lines, CodePage(), std::nullopt);
        document.store().setPlainText(lines);
        document.endLoad(lines, {});
        for (const qsizetype limit : {qsizetype(0), DocumentFile::CopyLimit}) {
            SCOPED_TRACE(limit);
            ASSERT_TRUE(DocumentFile::write(path("out.htm"), document, CodePage(), LineBreak::Lf, limit).ok());
            EXPECT_TRUE(readBytes(path("out.htm")) == CodePage().encode(lines));
        }
    }
}

namespace {

struct ChoiceCase {
    const char *name;
    QByteArray bytes;
    const char *item;
    QByteArray written;
    const char *shown;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineBreakChoice : public LineBreakFiles, public testing::WithParamInterface<ChoiceCase>
{
};

} // namespace

// "Końce wierszy" changes how the page is written, not its text: no undo
// step, but the document is modified until it is saved.
TEST_P(LineBreakChoice, WritesThePageWithTheChosenBreaks)
{
    const ChoiceCase &c = GetParam();
    writeBytes(path("page.htm"), c.bytes);
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    const QString before = text();
    form->item(c.item)->trigger();
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(statusText("StatusPanel3"), QStringLiteral("Zmieniony"));
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(form->htmlCode()->document()->isUndoAvailable());
    EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
    EXPECT_EQ(checkedItem(), QLatin1String(c.item));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(readBytes(path("page.htm")), c.written);
    // Choosing the breaks the page has already changes nothing.
    form->item(c.item)->trigger();
    EXPECT_FALSE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, LineBreakChoice,
    testing::Values(ChoiceCase{"CrLfToLf", "a\r\n\r\nb\r\n", "WierszeUnix1", "a\n\nb\n", "LF"},
                    ChoiceCase{"LfToCrLf", "a\n\nb\n", "WierszeWindows1", "a\r\n\r\nb\r\n", "CR LF"},
                    ChoiceCase{"MixedToLf", "a\rb\nc\r\n", "WierszeUnix1", "a\nb\nc\n", "LF"},
                    ChoiceCase{"NoBreakToLf", "a", "WierszeUnix1", "a", "LF"}),
    PrintedName());

TEST_F(LineBreakFiles, TheItemsHaveTheirCaptionsInPlik)
{
    QMenu *menu = form->findChild<QMenu *>(QStringLiteral("Koncewierszy1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuAction()->text(), QStringLiteral("Końce &wierszy"));
    EXPECT_EQ(form->item("WierszeWindows1")->text().remove(u'&'), QStringLiteral("Windows (CR LF)"));
    EXPECT_EQ(form->item("WierszeUnix1")->text().remove(u'&'), QStringLiteral("Unix (LF)"));
    auto *file = form->findChild<QMenu *>(QStringLiteral("Plik1"));
    EXPECT_TRUE(file->actions().contains(menu->menuAction()));
}

// A new document is written with CR LF, also after an LF page.
TEST_F(LineBreakFiles, ANewDocumentGetsCrLf)
{
    writeBytes(path("unix.htm"), "a\nb\n");
    ASSERT_TRUE(form->openDocument(path("unix.htm"), false));
    ASSERT_EQ(shown(), QStringLiteral("LF"));
    form->Nowy1Click();
    EXPECT_EQ(shown(), QStringLiteral("CR LF"));
    EXPECT_EQ(checkedItem(), QStringLiteral("WierszeWindows1"));
    key(Qt::Key_A);
    key(Qt::Key_Return);
    key(Qt::Key_B);
    {
        ModalAnswer pick([this](QWidget *modal) { Modal::chooseFile(modal, path("new.htm")); });
        ASSERT_TRUE(form->Zapiszjako1Click());
    }
    EXPECT_EQ(readBytes(path("new.htm")), QByteArray("a\r\nb"));
}

// "Otwórz ponownie jako" reads the file again, and its line breaks with it.
TEST_F(LineBreakFiles, ReopeningFindsTheFilesBreaksAgain)
{
    writeBytes(path("unix.htm"), "a\nb\n");
    ASSERT_TRUE(form->openDocument(path("unix.htm"), false));
    form->item("WierszeWindows1")->trigger();
    ASSERT_EQ(shown(), QStringLiteral("CR LF"));
    {
        ModalAnswer no([](QWidget *modal) { Modal::clickButton(modal, QMessageBox::No); });
        form->item("PonownieWindows1")->trigger();
    }
    EXPECT_EQ(shown(), QStringLiteral("LF"));
    EXPECT_EQ(checkedItem(), QStringLiteral("WierszeUnix1"));
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(form->htmlCode()->codePage().set(), CodePage::Set::Windows1250);
}

// The recovery file holds the page's bytes with its line breaks and says
// which they are, so that a recovered LF page is written back with LF.
TEST(LineBreakRecoveryEntries, SayWhichBreaksTheBytesHave)
{
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    entry.bytes = "a\nb";
    for (const LineBreak kind : {LineBreak::CrLf, LineBreak::Lf}) {
        entry.lineBreak = kind;
        const std::optional<RecoveryFiles::Entry> back = RecoveryFiles::decode(RecoveryFiles::encode(entry));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->lineBreak, kind);
        EXPECT_EQ(back->bytes, entry.bytes);
    }
    // An entry written before the field existed holds CR LF.
    entry.lineBreak = LineBreak::Lf;
    QByteArray old = RecoveryFiles::encode(entry);
    ASSERT_TRUE(old.contains("breaks lf\n"));
    old.replace("breaks lf\n", "");
    const std::optional<RecoveryFiles::Entry> back = RecoveryFiles::decode(old);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lineBreak, LineBreak::CrLf);
}

TEST_F(LineBreakFiles, TheRecoveryFileKeepsAnLfPagesBreaks)
{
    form->document().recovery().setDelays(30, 300);
    writeBytes(path("unix.htm"), "a\nb\n");
    ASSERT_TRUE(form->openDocument(path("unix.htm"), false));
    key(Qt::Key_X);
    const QString own = RecoveryFiles::ownFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 3000));
    form->document().recovery().finish();
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<RecoveryFiles::Entry> entry = RecoveryFiles::decode(file.readAll());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->bytes, "xa\nb\n");
    EXPECT_EQ(entry->lineBreak, LineBreak::Lf);
    ASSERT_TRUE(form->Zapisz1Click());
}

TEST_F(LineBreakFiles, ARecoveredLfPageIsWrittenWithLf)
{
    const QString original = path("lost.htm");
    writeBytes(original, "on disk\n");
    ASSERT_TRUE(RecoveryFiles::makeFolder());
    const QString file = RecoveryFiles::folder() + QStringLiteral("/left.rec");
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ended.waitForFinished();
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    entry.owner.pid = ended.processId() ? ended.processId() : 999999;
    entry.owner.started = "1";
    entry.originalPath = original;
    entry.lineBreak = LineBreak::Lf;
    entry.bytes = "<P>a</P>\n<P>b</P>";
    ASSERT_TRUE(RecoveryFiles::write(file, entry).ok());
    form.reset();
    {
        ModalAnswer recover([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove(u'&') == QStringLiteral("Odzyskaj"))
                    button->click();
            }
        });
        open({});
        ASSERT_TRUE(QTest::qWaitFor([&recover] { return recover.answered(); }));
    }
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(shown(), QStringLiteral("LF"));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(original), entry.bytes);
}

namespace {

std::vector<std::string> charsetCorpus()
{
    std::vector<std::string> names;
    const QDir dir(QStringLiteral(VELTRANE_CHARSET_CORPUS));
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class CharsetCorpusFiles : public LineBreakFiles, public testing::WithParamInterface<std::string>
{
};

} // namespace

// Every page of the character set corpus, opened, edited and saved back, is
// its old bytes with the edit: its CR LF or its LF line breaks kept.
TEST_P(CharsetCorpusFiles, SaveBackWithTheirLineBreaks)
{
    QFile corpus(QDir(QStringLiteral(VELTRANE_CHARSET_CORPUS)).filePath(QString::fromStdString(GetParam())));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    const QByteArray bytes = corpus.readAll();
    const bool lfPage = QString::fromStdString(GetParam()).contains(QLatin1String("-unix-"));
    ASSERT_EQ(bytes.contains('\r'), !lfPage);
    writeBytes(path("page.htm"), bytes);
    ASSERT_TRUE(form->openDocument(path("page.htm"), false));
    EXPECT_EQ(shown(), lfPage ? QStringLiteral("LF") : QStringLiteral("CR LF"));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_TRUE(readBytes(path("page.htm")) == bytes);
    // A line added at the end takes the page's line break.
    QTextCursor end(form->htmlCode()->document());
    end.movePosition(QTextCursor::End);
    form->htmlCode()->setTextCursor(end);
    key(Qt::Key_Return);
    key(Qt::Key_X);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_TRUE(readBytes(path("page.htm")) == bytes + (lfPage ? "\nx" : "\r\nx"));
}

INSTANTIATE_TEST_SUITE_P(Pages, CharsetCorpusFiles, testing::ValuesIn(charsetCorpus()), NamedBy(CaseName::FileName{CaseName::Extension::Dropped}));
