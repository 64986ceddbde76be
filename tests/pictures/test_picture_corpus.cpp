// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureRun.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The inputs the picture fuzz target keeps, read from the source tree.
std::vector<std::string> corpus()
{
    std::vector<std::string> files;
    const QDir dir(QStringLiteral(VELTRANE_FUZZ_CORPUS "/picture"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name).toStdString());
    return files;
}

class PictureCorpus : public testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(PictureCorpus, KeepsTheSizeInBoundsAndTheEditsInTheTag)
{
    QFile f(QString::fromStdString(GetParam()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(PictureRun::fault(f.readAll()).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, PictureCorpus, testing::ValuesIn(corpus()), NamedBy(CaseName::FileName()));
