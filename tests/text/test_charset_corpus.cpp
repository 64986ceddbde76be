// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetGuess.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The pages scripts/charset-corpus writes, each named after the set it must
// open in: NAME.SET.htm.
namespace {

std::vector<std::string> corpusPages()
{
    std::vector<std::string> names;
    const QDir dir(QStringLiteral(VELTRANE_CHARSET_CORPUS));
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class CharsetCorpus : public testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(CharsetCorpus, PageOpensInItsSet)
{
    const QString name = QString::fromStdString(GetParam());
    QFile file(QDir(QStringLiteral(VELTRANE_CHARSET_CORPUS)).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString set = name.section(u'.', -2, -2);
    EXPECT_EQ(CharsetGuess::forDocument(bytes).page.name().toLower(), set);
}

INSTANTIATE_TEST_SUITE_P(Pages, CharsetCorpus, testing::ValuesIn(corpusPages()), NamedBy(CaseName::FileName{CaseName::Extension::Dropped}));

TEST(CharsetCorpusFolder, HoldsTheGeneratedPages)
{
    EXPECT_GE(corpusPages().size(), 40u);
}
