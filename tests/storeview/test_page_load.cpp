// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/PageLoad.h"

#include "session/DocumentFile.h"
#include "store/TextStore.h"
#include "files/FilePath.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

namespace {

using Set = CodePage::Set;

// A page of Polish text, lines of markup between, CR LF breaks; about
// kilobytes KiB as UTF-8.
QString pageText(int kilobytes)
{
    QString text = QStringLiteral("<html>\r\n<body>\r\n");
    for (int i = 0; text.size() < kilobytes * 1024; ++i)
        text += QStringLiteral("<p>Wiersz %1: zażółć gęślą jaźń, „cytat” – myślnik</p>\r\n").arg(i);
    return text + QStringLiteral("</body>\r\n</html>");
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// The load gives the text, set and breaks that opening gives today.
void expectAsOpened(const QString &path, const PageLoad::Loaded &loaded)
{
    const FileResult<DocumentFile::Read> opened = DocumentFile::read(path);
    ASSERT_TRUE(opened.ok());
    ASSERT_TRUE(loaded.store);
    EXPECT_EQ(loaded.codePage.name(), opened.value().codePage.name());
    EXPECT_EQ(loaded.codePage.byteOrderMark(), opened.value().codePage.byteOrderMark());
    EXPECT_EQ(loaded.declared, opened.value().declared);
    const FileResult<QByteArray> bytes = DocumentFile::readBytes(path);
    ASSERT_TRUE(bytes.ok());
    EXPECT_TRUE(loaded.store->text() == DocumentFile::toEditorText(bytes.value(), opened.value().codePage));
    const LineEnds::Count breaks = LineEnds::count(opened.value().text);
    EXPECT_EQ(loaded.breaks.feeds, breaks.feeds);
    EXPECT_EQ(loaded.breaks.returns, breaks.returns);
    EXPECT_EQ(loaded.state.size, opened.value().state.size);
    EXPECT_EQ(loaded.state.hash, opened.value().state.hash);
    EXPECT_TRUE(loaded.store->isClean());
    EXPECT_FALSE(loaded.store->isUndoAvailable());
}

struct SetCase {
    const char *name;
    Set set;
    bool byteOrderMark;
    // Where a letter outside ASCII first stands, in KiB of ASCII before it.
    int asciiKilobytes;
};

void PrintTo(const SetCase &c, std::ostream *out)
{
    *out << c.name;
}

class LoadInSets : public testing::TestWithParam<SetCase>
{
protected:
    QTemporaryDir dir;
};

} // namespace

// The same text in each set, undeclared: UTF-8 decoded as it comes, the
// single-byte sets read a second time once a byte shows they are no UTF-8
// (after a long ASCII start too: many chunks decoded as UTF-8 first).
TEST_P(LoadInSets, GivesTheTextOpeningGives)
{
    const SetCase &c = GetParam();
    QString text = QString(c.asciiKilobytes * 1024, u'a') + QStringLiteral("\n") + pageText(300);
    QByteArray bytes = CodePage(c.set).encode(text);
    if (c.byteOrderMark)
        bytes.prepend(CodePage::ByteOrderMark.toByteArray());
    const QString path = write(dir, QStringLiteral("strona.htm"), bytes);
    for (const qsizetype chunk : {qsizetype(4096), PageLoad::ChunkBytes}) {
        qint64 done = 0;
        qint64 total = 0;
        PageLoad::Hooks hooks;
        hooks.progress = [&](qint64 d, qint64 t) {
            EXPECT_GE(d, done) << "progress never goes back, a second reading too";
            EXPECT_LE(d, t);
            done = d;
            total = t;
        };
        FileResult<PageLoad::Loaded> loaded = PageLoad::read(path, hooks, chunk);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message().toStdString();
        expectAsOpened(path, loaded.value());
        EXPECT_EQ(done, total);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, LoadInSets,
                         testing::Values(SetCase{"Utf8", Set::Utf8, false, 0},
                                         SetCase{"Utf8WithMark", Set::Utf8, true, 0},
                                         SetCase{"Iso8859_2", Set::Iso8859_2, false, 0},
                                         SetCase{"Windows1250", Set::Windows1250, false, 0},
                                         SetCase{"Windows1250AfterAsciiChunks", Set::Windows1250, false, 40},
                                         SetCase{"Utf8AfterAsciiChunks", Set::Utf8, false, 40}),
                         NamedBy(CaseName::Name()));

TEST(PageLoadRead, LoneBreaksAndAnEmptyPageAsOpened)
{
    QTemporaryDir dir;
    for (const QByteArray &bytes : {QByteArray("a\rb\r\rc\n\nd\r\n"), QByteArray(), QByteArray("\r\n"),
                                    QByteArray("<meta charset=\"iso-8859-2\">\n\xB1\xB6\r")}) {
        const QString path = write(dir, QStringLiteral("s.htm"), bytes);
        FileResult<PageLoad::Loaded> loaded = PageLoad::read(path, {}, 1024);
        ASSERT_TRUE(loaded.ok());
        expectAsOpened(path, loaded.value());
    }
}

TEST(PageLoadRead, AChosenSetReadsAsOpeningInItReads)
{
    QTemporaryDir dir;
    const QByteArray bytes = "<meta charset=\"utf-8\">\r\n<p>\xB6\xB1\x9C</p>\r\n";
    const QString path = write(dir, QStringLiteral("s.htm"), bytes);
    for (const Set set : {Set::Iso8859_2, Set::Windows1250, Set::Utf8}) {
        FileResult<PageLoad::Loaded> loaded = PageLoad::read(path, {}, 1024, PageLoad::MaxBytes, set);
        const FileResult<DocumentFile::Read> opened = DocumentFile::read(path, set);
        ASSERT_TRUE(loaded.ok());
        ASSERT_TRUE(opened.ok());
        EXPECT_EQ(loaded.value().codePage.name(), opened.value().codePage.name());
        EXPECT_EQ(loaded.value().declared, opened.value().declared);
        EXPECT_TRUE(loaded.value().store->text() == DocumentFile::toEditorText(bytes, opened.value().codePage));
    }
}

TEST(PageLoadRead, RefusesWhatOpeningRefuses)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rura"));
    ASSERT_EQ(::mkfifo(FilePath::toBytes(fifo).constData(), 0600), 0);
    FileResult<PageLoad::Loaded> pipe = PageLoad::read(fifo, {});
    ASSERT_FALSE(pipe.ok()) << "a pipe would never end";
    EXPECT_EQ(pipe.error().cause, FileError::Cause::NotRegularFile);
    EXPECT_EQ(pipe.error().path, fifo);

    FileResult<PageLoad::Loaded> folder = PageLoad::read(dir.path(), {});
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().cause, FileError::Cause::IsFolder);

    FileResult<PageLoad::Loaded> missing = PageLoad::read(dir.filePath(QStringLiteral("brak.htm")), {});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().cause, FileError::Cause::System);

    const QString big = write(dir, QStringLiteral("duza.htm"), QByteArray(5000, 'a'));
    FileResult<PageLoad::Loaded> large = PageLoad::read(big, {}, 1024, 4096);
    ASSERT_FALSE(large.ok());
    EXPECT_EQ(large.error().cause, FileError::Cause::TooLarge);
    EXPECT_EQ(large.error().size, 5000);
    EXPECT_EQ(PageLoad::MaxBytes, DocumentFile::MaxBytes);
}

namespace {

// A file that another program changes once the first chunk is read.
struct ChangeCase {
    const char *name;
    qint64 sizeAfter;
    DiskCheck::Change onDisk;
};

void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ChangedWhileLoading : public testing::TestWithParam<ChangeCase>
{
};

} // namespace

// The load reads what is there when it reads; the state it notes tells a
// later save whether the file is still what was read.
TEST_P(ChangedWhileLoading, ReadsWhatItReadsAndNotesIt)
{
    QTemporaryDir dir;
    const QByteArray bytes = QByteArray(64 * 1024, 'a');
    const QString path = write(dir, QStringLiteral("s.htm"), bytes);
    const QByteArray name = FilePath::toBytes(path);
    bool changed = false;
    PageLoad::Hooks hooks;
    hooks.progress = [&](qint64, qint64) {
        if (changed)
            return;
        changed = true;
        ASSERT_EQ(::truncate(name.constData(), GetParam().sizeAfter), 0);
    };
    FileResult<PageLoad::Loaded> loaded = PageLoad::read(path, hooks, 4096);
    ASSERT_TRUE(loaded.ok());
    PageLoad::Loaded &page = loaded.value();
    const qint64 expected = std::max<qint64>(4096, GetParam().sizeAfter);
    EXPECT_EQ(page.store->length(), expected);
    EXPECT_EQ(page.state.size, expected);
    EXPECT_EQ(DiskCheck::compare(name, page.state), GetParam().onDisk);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChangedWhileLoading,
                         testing::Values(ChangeCase{"Grown", 100 * 1024, DiskCheck::Change::None},
                                         ChangeCase{"ShrunkPastTheRead", 1000, DiskCheck::Change::Changed},
                                         ChangeCase{"ShrunkWithin", 30 * 1024, DiskCheck::Change::None}),
                         NamedBy(CaseName::Name()));

TEST(PageLoadRead, AFileThatGrowsPastTheLimitWhileLoadingIsRefused)
{
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("s.htm"), QByteArray(3000, 'a'));
    PageLoad::Hooks hooks;
    bool grown = false;
    hooks.progress = [&](qint64, qint64) {
        if (grown)
            return;
        grown = true;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(8000, 'b'));
    };
    FileResult<PageLoad::Loaded> loaded = PageLoad::read(path, hooks, 1024, 4096);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().cause, FileError::Cause::TooLarge);
    EXPECT_EQ(loaded.error().path, path);
}

namespace {

class PageLoadWorker : public testing::Test
{
protected:
    void SetUp() override
    {
        path = write(dir, QStringLiteral("duza.htm"), pageText(3 * 1024).toUtf8());
    }

    QTemporaryDir dir;
    QString path;
    PageLoad load;
};

} // namespace

TEST_F(PageLoadWorker, ShowsTheTopEarlyReportsProgressAndHandsOverTheStore)
{
    QList<qint64> done;
    qint64 total = 0;
    int topAt = -1;
    QStringList top;
    QObject::connect(&load, &PageLoad::progress, &load, [&](qint64 d, qint64 t) {
        done.append(d);
        total = t;
    });
    QObject::connect(&load, &PageLoad::topReady, &load, [&](const QStringList &lines) {
        top = lines;
        topAt = int(done.size());
    });
    QSignalSpy loaded(&load, &PageLoad::loaded);
    ASSERT_TRUE(load.start(path));
    EXPECT_FALSE(load.start(path)) << "one load at a time";
    ASSERT_TRUE(loaded.wait(60000));
    EXPECT_FALSE(load.isRunning());

    const qint64 size = QFileInfo(path).size();
    ASSERT_GE(done.size(), 10) << "a 3 MiB page comes in chunks";
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.last(), size);
    EXPECT_EQ(total, size);
    EXPECT_LE(topAt, 1) << "the top comes with the first chunk";
    ASSERT_GT(top.size(), 100);
    EXPECT_EQ(top.first(), QStringLiteral("<html>"));

    PageLoad::Loaded page = load.take();
    ASSERT_TRUE(page.store);
    EXPECT_EQ(page.store->thread(), load.thread());
    for (int i = 0; i < top.size(); ++i)
        ASSERT_EQ(page.store->lineText(i), top.at(i)) << "line " << i;
    expectAsOpened(path, page);
    page.store->insert(0, u"x");
    EXPECT_TRUE(page.store->isUndoAvailable()) << "editable once loaded";
}

TEST_F(PageLoadWorker, CancelledMidwayLeavesNothing)
{
    QSignalSpy cancelled(&load, &PageLoad::cancelled);
    QSignalSpy loaded(&load, &PageLoad::loaded);
    QSignalSpy failed(&load, &PageLoad::failed);
    int reports = 0;
    QObject cancelling;
    QObject::connect(&load, &PageLoad::progress, &cancelling, [&](qint64 done, qint64 total) {
        ++reports;
        EXPECT_LT(done, total) << "cancelled before the end";
        load.cancel();
    });
    ASSERT_TRUE(load.start(path, 4096));
    ASSERT_TRUE(cancelled.wait(60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1) << "nothing reported after the cancel";
    EXPECT_EQ(loaded.size(), 0);
    EXPECT_EQ(failed.size(), 0);
    EXPECT_FALSE(load.take().store);
    EXPECT_FALSE(load.isRunning());

    QObject::disconnect(&load, nullptr, &cancelling, nullptr);
    QSignalSpy again(&load, &PageLoad::loaded);
    ASSERT_TRUE(load.start(path)) << "a new load after a cancel";
    ASSERT_TRUE(again.wait(60000));
    EXPECT_TRUE(load.take().store);
}

TEST_F(PageLoadWorker, AFailedLoadNamesTheFile)
{
    QSignalSpy failed(&load, &PageLoad::failed);
    const QString folder = dir.path();
    ASSERT_TRUE(load.start(folder));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.first().first().value<FileError>().path, folder);
}

TEST(PageLoadEnd, DestroyedWhileLoadingWaitsForItsWorker)
{
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("s.htm"), pageText(2048).toUtf8());
    auto load = std::make_unique<PageLoad>();
    ASSERT_TRUE(load->start(path, 4096));
    load.reset();
    QCoreApplication::processEvents();
}
