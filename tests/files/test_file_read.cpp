// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileRead.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_EQ(in.read(c.skip).size(), c.skip);
    const QByteArray bytes = FileRead::upTo(in, c.most);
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
                         [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });
