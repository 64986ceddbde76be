// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseTagRun.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The inputs the close-tag fuzz target keeps, read from the source tree.
std::vector<std::string> corpus()
{
    std::vector<std::string> files;
    const QDir dir(QStringLiteral(VELTRANE_FUZZ_CORPUS "/closetag"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name).toStdString());
    return files;
}

class CloseTagCorpus : public testing::TestWithParam<std::string>
{
};

} // namespace

// A hang ends the run with the input's name well before ctest's limit.
TEST_P(CloseTagCorpus, WritesWhatTheScannerFindsWithoutRunningAway)
{
    QFile f(QString::fromStdString(GetParam()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(CloseTagRun::fault(f.readAll(), std::chrono::seconds(20)).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CloseTagCorpus, testing::ValuesIn(corpus()), NamedBy(CaseName::FileName()));
