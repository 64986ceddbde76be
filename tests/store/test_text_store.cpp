// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextStore.h"

#include "support/CaseName.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The plain model a store must agree with: the text and its lines.
void expectSameAs(const TextStore &store, const QString &model)
{
    ASSERT_EQ(store.length(), model.size());
    ASSERT_EQ(store.text(), model);
    const QStringList lines = model.split(u'\n');
    ASSERT_EQ(store.lineCount(), lines.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(store.lineText(i), lines[i]) << "line " << i;
        ASSERT_EQ(store.lineStart(i), start) << "line " << i;
        ASSERT_EQ(store.lineOf(start), i);
        const qsizetype end = start + lines[i].size();
        ASSERT_EQ(store.lineColumn(end), (TextStore::LineColumn{i, lines[i].size()})) << "the end of line " << i;
        ASSERT_EQ(store.position(i, lines[i].size()), end) << "the end of line " << i;
        start += lines[i].size() + 1;
    }
}

struct LinesCase {
    const char *name;
    const char16_t *text;
};

class StoreLines : public testing::TestWithParam<LinesCase>
{
};

TEST_P(StoreLines, AgreeWithTheText)
{
    TextStore store;
    const QString text = QString::fromUtf16(GetParam().text);
    store.setText(text);
    expectSameAs(store, text);
    EXPECT_EQ(store.positionCount(), text.size() + 1);
    EXPECT_TRUE(store.lineText(store.lineCount()).isEmpty());
    EXPECT_EQ(store.lineStart(store.lineCount()), store.length());
}

INSTANTIATE_TEST_SUITE_P(Texts, StoreLines,
                         testing::Values(LinesCase{"Empty", u""}, LinesCase{"OneLine", u"<p>ąę</p>"},
                                         LinesCase{"OnlyBreak", u"\n"}, LinesCase{"EmptyLines", u"\n\n\n"},
                                         LinesCase{"FinalBreak", u"a\nbc\n"},
                                         LinesCase{"NoFinalBreak", u"a\n\nbc"},
                                         LinesCase{"ReturnIsText", u"a\rb\n"}),
                         NamedBy(CaseName::Name()));

TEST(TextStore, LineAndColumnGoBothWays)
{
    TextStore store;
    store.setText(u"ab\n\ncdef");
    EXPECT_EQ(store.lineColumn(0), (TextStore::LineColumn{0, 0}));
    EXPECT_EQ(store.lineColumn(2), (TextStore::LineColumn{0, 2}));
    EXPECT_EQ(store.lineColumn(3), (TextStore::LineColumn{1, 0}));
    EXPECT_EQ(store.lineColumn(5), (TextStore::LineColumn{2, 1}));
    EXPECT_EQ(store.lineColumn(99), (TextStore::LineColumn{2, 4}));
    EXPECT_EQ(store.position(2, 1), 5);
    EXPECT_EQ(store.position(0, 9), 2) << "the column stays in its line";
    EXPECT_EQ(store.position(7, 0), 4) << "the line stays in the store";
}

// A line of markup of some length, or a stretch of several lines.
QString someText(QRandomGenerator &random, int lines, int longest)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            text += u'\n';
        const int length = int(random.bounded(longest + 1));
        for (int k = 0; k < length; ++k)
            text += QChar(u"<a>ąb c/\r"[random.bounded(9)]);
    }
    return text;
}

// Where an edit starts: at a line start near where blocks meet (every
// 128 lines as loaded), at a line's end, or anywhere.
qsizetype somePosition(QRandomGenerator &random, const TextStore &store)
{
    const qsizetype lines = store.lineCount();
    switch (random.bounded(3)) {
    case 0: {
        const qsizetype edge = 128 * qsizetype(random.bounded(int(lines / 128 + 1))) + random.bounded(5) - 2;
        return store.lineStart(std::clamp<qsizetype>(edge, 0, lines - 1));
    }
    case 1: {
        const qsizetype line = random.bounded(int(lines));
        return store.lineStart(line) + store.lineLength(line);
    }
    default: return random.bounded(int(store.length() + 1));
    }
}

TEST(TextStore, RandomEditsAgreeWithAPlainText)
{
    QRandomGenerator random(20270103);
    TextStore store;
    QString model = someText(random, 3000, 40);
    store.setText(model);
    qsizetype told = 0;
    qsizetype toldPosition = -1, toldRemoved = -1, toldAdded = -1;
    QObject::connect(&store, &TextStore::contentsChange, &store, [&](qsizetype position, qsizetype removed, qsizetype added) {
        ++told;
        toldPosition = position;
        toldRemoved = removed;
        toldAdded = added;
    });
    qsizetype mostBlocks = 0;
    bool merged = false;
    for (int step = 0; step < 10000; ++step) {
        const qsizetype position = somePosition(random, store);
        const qsizetype rest = model.size() - position;
        qsizetype removed = 0;
        QString added;
        switch (random.bounded(6)) {
        case 0: added = someText(random, 1, 1); break; // a key
        case 1: removed = std::min<qsizetype>(rest, 1); break; // a delete, often of a break
        case 2: added = someText(random, 1 + random.bounded(400), 30); break; // splits blocks
        case 3: removed = std::min<qsizetype>(rest, random.bounded(8000)); break; // merges them
        default:
            removed = std::min<qsizetype>(rest, random.bounded(200));
            added = someText(random, 1 + random.bounded(4), 20);
        }
        // The text stays of a size the checks can afford.
        if (model.size() > 150000)
            removed = rest;
        const quint64 revision = store.revision();
        const qsizetype toldBefore = told;
        const qsizetype blocks = store.blockCount();
        store.replace(position, removed, added);
        model.replace(position, removed, added);
        mostBlocks = std::max(mostBlocks, store.blockCount());
        merged |= removed < 100 && store.blockCount() < blocks;
        if (removed > 0 || !added.isEmpty()) {
            ASSERT_GT(store.revision(), revision);
            ASSERT_EQ(told, toldBefore + 1);
            ASSERT_EQ(toldPosition, position);
            ASSERT_EQ(toldRemoved, removed);
            ASSERT_EQ(toldAdded, added.size());
        }
        ASSERT_EQ(store.length(), model.size()) << "step " << step;
        const qsizetype line = store.lineOf(position);
        const qsizetype start = store.lineStart(line);
        ASSERT_TRUE(start == 0 || model[start - 1] == u'\n') << "step " << step;
        ASSERT_EQ(store.lineText(line), QStringView(model).sliced(start, store.lineLength(line))) << "step " << step;
        if (step % 500 == 0)
            expectSameAs(store, model);
    }
    expectSameAs(store, model);
    EXPECT_GT(mostBlocks, 10) << "the edits split blocks";
    EXPECT_TRUE(merged) << "a small edit merged blocks";
    // Edited blocks keep an eighth of room at most; each block costs a few
    // dozen bytes besides.
    EXPECT_LE(store.heldBytes(), qsizetype(model.size() * 2 * 1.5) + 8 * store.lineCount() + 64 * store.blockCount());
}

// A view of the store's own text put back into it: the edit reads it
// before it moves the block.
TEST(TextStore, TakesItsOwnTextBack)
{
    TextStore store;
    QString model;
    for (int i = 0; i < 300; ++i)
        model += QStringLiteral("<p>%1</p>\n").arg(i);
    store.setText(model);
    for (int i = 0; i < 40; i += 2) {
        const qsizetype start = store.lineStart(i);
        const QString line = store.lineText(i).toString();
        store.insert(start, store.lineText(i));
        store.insert(start + line.size(), u"\n");
        model.insert(start, line + u'\n');
    }
    expectSameAs(store, model);
}

TEST(TextStore, ReplaceClampsToTheText)
{
    TextStore store;
    store.setText(u"abc");
    store.replace(2, 99, u"Z");
    EXPECT_EQ(store.text(), u"abZ");
    store.replace(-4, 1, u"");
    EXPECT_EQ(store.text(), u"bZ");
    store.replace(99, 0, u"\n");
    EXPECT_EQ(store.text(), u"bZ\n");
    EXPECT_EQ(store.lineCount(), 2);
}

TEST(TextStore, OneLongLineTakesKeysInItsMiddle)
{
    TextStore store;
    const QString line(300000, u'x');
    store.setText(line);
    QString model = line;
    for (int k = 0; k < 50; ++k) {
        store.insert(150000 + k, u"y");
        model.insert(150000 + k, u'y');
    }
    store.insert(1000, u"\n");
    model.insert(1000, u'\n');
    expectSameAs(store, model);
    // Its block grows by an eighth when full, never to twice the line.
    EXPECT_LT(store.heldBytes(), qsizetype(model.size() * 2 * 1.2));
}

} // namespace
