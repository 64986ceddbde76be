// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundTrips.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every input the fuzz targets keep for a target, read from the source tree.
std::vector<std::string> corpus(const char *target)
{
    // Runs while googletest registers the tests, not inside one. The list is sorted by name to
    // keep the order steady, and a folder that does not exist gives an empty list.
    std::vector<std::string> files;
    const QDir dir(QStringLiteral(VELTRANE_FUZZ_CORPUS "/") + QLatin1String(target));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name).toStdString());
    return files;
}

QByteArray bytesOf(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. An unreadable
    // file fails the test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

class DocumentCorpus : public testing::TestWithParam<std::string>
{
};

class CodePageCorpus : public testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(DocumentCorpus, ReadsBackByteForByte)
{
    // An empty string means no fault; otherwise the failure shows the description itself.
    EXPECT_EQ(RoundTrips::documentFault(bytesOf(GetParam())).toStdString(), "");
}

TEST_P(CodePageCorpus, SurvivesTheCodePage)
{
    EXPECT_EQ(RoundTrips::codePageFault(bytesOf(GetParam())).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, DocumentCorpus, testing::ValuesIn(corpus("document")), NamedBy(CaseName::FileName()));
INSTANTIATE_TEST_SUITE_P(Fuzz, CodePageCorpus, testing::ValuesIn(corpus("codepage")), NamedBy(CaseName::FileName()));

TEST(RoundTripChecks, ExpectEveryLineBreakAsCrLf)
{
    // LF CR is two breaks; CR LF is one.
    EXPECT_EQ(RoundTrips::crLfBreaks("a\rb\nc\r\nd\n\r"), QByteArray("a\r\nb\r\nc\r\nd\r\n\r\n"));
}

TEST(RoundTripChecks, ExpectLfPagesKeptAndOthersMadeCrLf)
{
    EXPECT_EQ(RoundTrips::savedBreaks("a\nb\n\n"), QByteArray("a\nb\n\n"));
    EXPECT_EQ(RoundTrips::savedBreaks("a\nb\r\n"), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(RoundTrips::savedBreaks("a\rb"), QByteArray("a\r\nb"));
    EXPECT_EQ(RoundTrips::savedBreaks("ab"), QByteArray("ab"));
}
