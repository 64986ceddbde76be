// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/ChunkedGuess.h"

#include "text/CharsetDeclaration.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

CharsetGuess::Choice chunked(const QByteArray &bytes, qsizetype chunk)
{
    ChunkedGuess guess(QByteArrayView(bytes).first(std::min(bytes.size(), CharsetDeclaration::PrescanBytes)));
    for (qsizetype at = 0; at < bytes.size(); at += chunk)
        guess.add(bytes.mid(at, chunk));
    return guess.finish();
}

void expectSameChoice(const QByteArray &bytes, qsizetype chunk)
{
    const CharsetGuess::Choice whole = CharsetGuess::forDocument(bytes);
    const CharsetGuess::Choice inChunks = chunked(bytes, chunk);
    EXPECT_EQ(inChunks.page.name(), whole.page.name()) << "in chunks of " << chunk;
    EXPECT_EQ(inChunks.page.byteOrderMark(), whole.page.byteOrderMark());
    EXPECT_EQ(inChunks.declared, whole.declared);
}

std::vector<std::string> corpusPages()
{
    std::vector<std::string> names;
    const QDir dir(QStringLiteral(VELTRANE_CHARSET_CORPUS));
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class GuessCorpusInChunks : public testing::TestWithParam<std::string>
{
};

} // namespace

// Chunks of one byte, of a few (every sequence and neighbour cut somewhere)
// and of the loader's size.
TEST_P(GuessCorpusInChunks, ChoosesAsTheWholeBytesChoose)
{
    QFile file(QDir(QStringLiteral(VELTRANE_CHARSET_CORPUS)).filePath(QString::fromStdString(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const qsizetype chunk : {1, 2, 3, 5, 64, 256 * 1024})
        expectSameChoice(bytes, chunk);
}

INSTANTIATE_TEST_SUITE_P(Pages, GuessCorpusInChunks, testing::ValuesIn(corpusPages()),
                         NamedBy(CaseName::FileName{CaseName::Extension::Dropped}));

TEST(GuessCorpusInChunksFolder, HoldsThePages)
{
    EXPECT_GE(corpusPages().size(), 40u);
}

namespace {

struct BytesCase {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const BytesCase &c, std::ostream *out)
{
    *out << c.name;
}

class GuessInChunks : public testing::TestWithParam<BytesCase>
{
};

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

TEST_P(GuessInChunks, ChooseAsTheWholeBytesChoose)
{
    for (const qsizetype chunk : {1, 2, 3, 4, 7, 1000, 4096})
        expectSameChoice(GetParam().bytes, chunk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuessInChunks,
    testing::Values(
        BytesCase{"ascii only", repeated("<p>abc</p>\r\n", 500)},
        BytesCase{"utf8 late in the page", repeated("<p>abc</p>\n", 400) + "<p>za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87</p>"},
        BytesCase{"utf8 cut at the very end", repeated("<p>a</p>\n", 300) + "\xC5"},
        BytesCase{"utf8 then a stray byte late", repeated("\xC5\xBC\xC3\xB3\n", 300) + "\xB1"},
        BytesCase{"windows 1250 letters", repeated("\x9C" "ci\xB9gn\xB9\xE6 \x9F" "d\x9F" "b\xB3o\n", 200)},
        BytesCase{"iso 8859 2 letters", repeated("\xB6" "ci\xB1gn\xB1\xE6 \xBC" "d\xBC" "b\xB3o\n", 200)},
        BytesCase{"symbols standing alone", repeated("a \x96 b \x84x\x94 \xB1" "5%\n", 300)},
        BytesCase{"byte order mark", "\xEF\xBB\xBF<p>\xC4\x85</p>"},
        BytesCase{"declared windows 1250",
                  "<meta charset=\"windows-1250\">" + repeated("\xB6\xB1\n", 500)},
        BytesCase{"declared set the editor lacks", "<meta charset=\"koi8-r\">" + repeated("\xC1\xC2\n", 500)},
        BytesCase{"empty", ""}),
    NamedBy(CaseName::Field<&BytesCase::name, CaseName::Words>()));
