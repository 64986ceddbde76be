// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreLoader.h"

#include "support/CaseName.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What the store holds of a text: each CR LF, LF and lone CR one "\n".
QString lineText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void expectLines(const TextStore &store, const QString &text)
{
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(store.lineCount(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(store.lineText(i), lines[i]) << "line " << i;
}

struct ChunkCase {
    const char *name;
    const char16_t *text;
};

class ChunkedLoad : public testing::TestWithParam<ChunkCase>
{
};

// Cut in two at every place, and in pieces of one to seven characters.
TEST_P(ChunkedLoad, EqualsAWholeLoadAtEveryEdge)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const QString expected = lineText(text);
    const LineEnds::Count count = LineEnds::count(text);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        TextStore store;
        StoreLoader loader(store);
        loader.append(QStringView(text).first(cut));
        loader.append(QStringView(text).sliced(cut));
        EXPECT_EQ(loader.breaks().feeds, count.feeds);
        EXPECT_EQ(loader.breaks().returns, count.returns);
        loader.finish();
        ASSERT_EQ(store.text(), expected) << "cut at " << cut;
        expectLines(store, expected);
    }
    for (qsizetype piece = 1; piece <= 7; ++piece) {
        TextStore store;
        StoreLoader loader(store);
        for (qsizetype at = 0; at < text.size(); at += piece)
            loader.append(QStringView(text).sliced(at, std::min(piece, text.size() - at)));
        loader.finish();
        ASSERT_EQ(store.text(), expected) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ChunkedLoad,
                         testing::Values(ChunkCase{"Empty", u""}, ChunkCase{"CrLf", u"<p>a</p>\r\n<p>b</p>\r\n"},
                                         ChunkCase{"Lf", u"a\nb\nc"}, ChunkCase{"LoneCr", u"a\rb\r\rc"},
                                         ChunkCase{"CrLfAndLoneCr", u"\r\r\n\n\r"},
                                         ChunkCase{"EmptyLines", u"\n\n\r\n\r\n"},
                                         ChunkCase{"NoFinalBreak", u"ąę\r\nźż"},
                                         ChunkCase{"OnlyCr", u"\r"}),
                         NamedBy(CaseName::Name()));

struct BytesCase {
    const char *name;
    const char *bytes;
    CodePage::Set set;
};

class ChunkedBytes : public testing::TestWithParam<BytesCase>
{
};

// A UTF-8 sequence cut at a chunk's end decodes as it would whole; so do
// cut and stray bytes.
TEST_P(ChunkedBytes, DecodeAsAWholeAtEveryEdge)
{
    const QByteArray bytes(GetParam().bytes);
    const CodePage page(GetParam().set);
    const QString expected = lineText(page.decode(bytes));
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        for (qsizetype second = cut; second <= bytes.size(); ++second) {
            TextStore store;
            StoreLoader loader(store, page);
            loader.appendBytes(QByteArrayView(bytes).first(cut));
            loader.appendBytes(QByteArrayView(bytes).sliced(cut, second - cut));
            loader.appendBytes(QByteArrayView(bytes).sliced(second));
            loader.finish();
            ASSERT_EQ(store.text(), expected) << "cut at " << cut << " and " << second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ChunkedBytes,
    testing::Values(BytesCase{"Utf8Letters", "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\n\xe2\x82\xac\xf0\x9f\x98\x80!",
                              CodePage::Set::Utf8},
                    BytesCase{"Utf8StrayBytes", "a\xc5\r\n\xe2\x82 \xf0\x9f\x98\x80\x80\xff\xe2",
                              CodePage::Set::Utf8},
                    BytesCase{"Utf8CutAtTheEnd", "ab\xf0\x9f\x98", CodePage::Set::Utf8},
                    BytesCase{"Iso8859_2", "\xb1\xea\r\n\xbf\xbc\r", CodePage::Set::Iso8859_2},
                    BytesCase{"Windows1250", "\xb9\x9c\n\x9f\xea", CodePage::Set::Windows1250}),
    NamedBy(CaseName::Name()));

// The store takes the text at finish, once: the load is no step of the
// history and leaves the store clean.
TEST(StoreLoader, ReplacesTheTextAtFinishWithoutHistory)
{
    TextStore store;
    store.insert(0, u"old");
    ASSERT_FALSE(store.isClean());
    std::vector<std::tuple<qsizetype, qsizetype, qsizetype>> told;
    QObject::connect(&store, &TextStore::contentsChange, &store,
                     [&](qsizetype position, qsizetype removed, qsizetype added) { told.emplace_back(position, removed, added); });
    StoreLoader loader(store);
    loader.append(u"new\r\n");
    EXPECT_EQ(store.text(), u"old");
    loader.append(u"text");
    loader.finish();
    EXPECT_EQ(store.text(), u"new\ntext");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_tuple(qsizetype(0), qsizetype(3), qsizetype(8)));
    EXPECT_TRUE(store.isClean());
    EXPECT_FALSE(store.isUndoAvailable());
}

constexpr qsizetype ChunkBytes = 256 * 1024;

TEST(StoreLoader, TakesOneLineOf16MiB)
{
    const qsizetype size = 16 * 1024 * 1024;
    QByteArray bytes(size, 'x');
    bytes[size / 2] = '\xb1';
    TextStore store;
    StoreLoader loader(store, CodePage(CodePage::Set::Iso8859_2));
    for (qsizetype at = 0; at < size; at += ChunkBytes)
        loader.appendBytes(QByteArrayView(bytes).sliced(at, std::min(ChunkBytes, size - at)));
    loader.finish();
    ASSERT_EQ(store.lineCount(), 1);
    EXPECT_EQ(store.lineLength(0), size);
    EXPECT_EQ(store.lineText(0)[size / 2], QChar(0x0105));
    // The line grew by an eighth at a time: at most 1.125 times its size.
    EXPECT_LE(store.heldBytes(), qsizetype(size * 2 * 1.13));
}

TEST(StoreLoader, Takes400000LinesInChunksWithinItsMemory)
{
    QString text;
    const QStringList lines = {QStringLiteral("    <LI><A href=\"strona.html\">odnośnik</A> <B>pogrubienie</B>"),
                               QString(), QStringLiteral("<p>zażółć gęślą jaźń</p>")};
    for (int i = 0; i < 400000; ++i) {
        text += lines[i % 3];
        text += QLatin1String("\r\n");
    }
    TextStore store;
    StoreLoader loader(store);
    const qsizetype chunk = 256 * 1024 / 2;
    for (qsizetype at = 0; at < text.size(); at += chunk)
        loader.append(QStringView(text).sliced(at, std::min(chunk, text.size() - at)));
    loader.finish();
    ASSERT_EQ(store.lineCount(), 400001);
    for (qsizetype i = 0; i < 400000; i += 997)
        ASSERT_EQ(store.lineText(i), lines[i % 3]) << "line " << i;
    EXPECT_TRUE(store.lineText(400000).isEmpty());
    EXPECT_EQ(store.length(), text.size() - 400000);
    // The text as UTF-16, an eighth more at most, and 8 bytes a line.
    const qsizetype bound = qsizetype(store.length() * 2 * 1.125) + 8 * store.lineCount();
    EXPECT_LE(store.heldBytes(), bound);
}

} // namespace
