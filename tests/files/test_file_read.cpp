// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileRead.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace {

struct ReadCase {
    const char *name;
    qint64 fileBytes;
    qint64 most;
    qint64 skip; // bytes read before
    qint64 expected;
};

class FileReadTest : public testing::TestWithParam<ReadCase>
{
};

QByteArray pattern(qint64 n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        bytes[i] = char(i * 7 + 1);
    return bytes;
}

} // namespace

// The caller tells a file past its limit by the one byte more.
TEST_P(FileReadTest, ReadsTheFileOrOneBytePastTheLimit)
{
    const ReadCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray content = pattern(c.fileBytes);
    QFile out(dir.filePath(QStringLiteral("f")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(content), c.fileBytes);
    out.close();

    QFile in(out.fileName());
    // Unbuffered, so that the skipped bytes are all the file was read for.
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    ASSERT_EQ(in.read(c.skip).size(), c.skip);
    int error = -1;
    const QByteArray bytes = FileRead::upTo(in.handle(), c.most, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(bytes, content.mid(c.skip, c.expected));
    // The buffer follows the file, not the limit.
    EXPECT_LE(bytes.capacity(), 2 * c.expected + 64);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileReadTest,
                         testing::Values(ReadCase{"Empty", 0, 1 << 24, 0, 0},
                                         ReadCase{"Small", 44, 1 << 24, 0, 44},
                                         ReadCase{"AtTheLimit", 1000, 1000, 0, 1000},
                                         ReadCase{"PastTheLimit", 1005, 1000, 0, 1001},
                                         ReadCase{"LargerThanAPiece", 200000, 1 << 24, 0, 200000},
                                         ReadCase{"AfterTheStart", 100, 1 << 24, 30, 70}),
                         NamedBy(CaseName::Name()));

// A folder, a device and a pipe are refused before they are opened (the
// pipe would block the opening), a file past the limit unread: none counts
// as opened.
TEST(RegularFileRead, RefusesWhatItMustNotOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QFile big(dir.filePath(QStringLiteral("big")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_EQ(big.write(QByteArray(11, 'x')), 11);
    big.close();
    using Cause = FileError::Cause;
    const std::pair<QString, Cause> refused[] = {{dir.path(), Cause::IsFolder},
                                                 {QStringLiteral("/dev/zero"), Cause::NotRegularFile},
                                                 {QFile::decodeName(fifo), Cause::NotRegularFile},
                                                 {big.fileName(), Cause::TooLarge},
                                                 {dir.filePath(QStringLiteral("none")), Cause::System}};
    for (const auto &[path, cause] : refused) {
        SCOPED_TRACE(path.toStdString());
        DiskState opened;
        const FileResult<QByteArray> read = FileRead::regularFile(path, 10, &opened);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().cause, cause);
        EXPECT_EQ(read.error().path, path);
        EXPECT_FALSE(opened.exists);
    }
    DiskState opened;
    const FileResult<QByteArray> missing = FileRead::regularFile(dir.filePath(QStringLiteral("none")), 10, &opened);
    EXPECT_EQ(missing.error().code, ENOENT);
    const FileResult<QByteArray> tooLarge = FileRead::regularFile(big.fileName(), 10);
    EXPECT_EQ(tooLarge.error().size, 11);
    EXPECT_EQ(tooLarge.error().limit, 10);
}

// A file at its limit is read whole, with what it was when opened.
TEST(RegularFileRead, ReadsAFileAndSaysWhatItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile out(dir.filePath(QStringLiteral("f")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(pattern(1000)), 1000);
    out.close();
    DiskState opened;
    const FileResult<QByteArray> read = FileRead::regularFile(out.fileName(), 1000, &opened);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), pattern(1000));
    EXPECT_TRUE(opened.exists);
    EXPECT_EQ(opened.size, 1000);
}

// The start of a file of any size: a larger file gives its first bytes, a
// smaller one all of them; a pipe is refused before it is opened.
TEST(FileStartRead, ReadsTheFirstBytesWhateverTheSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile out(dir.filePath(QStringLiteral("f")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(pattern(3 << 20)), 3 << 20);
    out.close();
    const FileResult<QByteArray> first = FileRead::start(out.fileName(), 1000);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), pattern(3 << 20).first(1000));
    const FileResult<QByteArray> whole = FileRead::start(out.fileName(), 4 << 20);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.value().size(), 3 << 20);

    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const FileResult<QByteArray> pipe = FileRead::start(QFile::decodeName(fifo), 1000);
    ASSERT_FALSE(pipe.ok());
    EXPECT_EQ(pipe.error().cause, FileError::Cause::NotRegularFile);
}
