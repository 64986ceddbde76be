// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextStore.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Join = TextStore::EditGroup::Join;

// A store that starts as "abc" with one step done ("c" typed) and one
// undone ("d" typed, taken back), so that both undo and redo have a step.
class FinishFixture
{
public:
    FinishFixture()
    {
        store.setText(u"ab");
        store.insert(2, u"c");
        store.insert(3, u"d");
        store.undo();
        QObject::connect(&store, &TextStore::contentsChange, &store, [this] { ++changes; });
        QObject::connect(&store, &TextStore::changesFinished, &store, [this] {
            ++finished;
            textAtFinish = store.text();
            changesAtFinish = changes;
        });
    }

    TextStore store;
    int changes = 0;
    int finished = 0;
    int changesAtFinish = -1;
    QString textAtFinish;
};

struct FinishCase {
    const char *name;
    void (*act)(TextStore &);
    const char16_t *text; // after the action
    int finished; // changesFinished told this often
};

class ChangesFinished : public testing::TestWithParam<FinishCase>
{
};

// Told once, after every change of the action is in (and reported), or not
// at all when the text stayed.
TEST_P(ChangesFinished, ComesOnceAfterTheChange)
{
    FinishFixture f;
    GetParam().act(f.store);
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(f.store.text(), text);
    ASSERT_EQ(f.finished, GetParam().finished);
    if (f.finished > 0) {
        EXPECT_EQ(f.textAtFinish, text) << "the whole change is in";
        EXPECT_EQ(f.changesAtFinish, f.changes) << "every contentsChange came before";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ChangesFinished,
    testing::Values(
        FinishCase{"Group",
                   [](TextStore &s) {
                       TextStore::EditGroup group(s);
                       s.insert(0, u"1");
                       s.remove(1, 1);
                       TextStore::EditGroup inner(s);
                       s.insert(s.length(), u"\n2");
                   },
                   u"1bc\n2", 1},
        FinishCase{"JoinedGroup",
                   [](TextStore &s) {
                       TextStore::EditGroup group(s, Join::PreviousStep);
                       s.insert(0, u"1");
                       s.insert(0, u"2");
                   },
                   u"21abc", 1},
        FinishCase{"Ungrouped", [](TextStore &s) { s.replace(1, 1, u"x\ny"); }, u"ax\nyc", 1},
        FinishCase{"Undo", [](TextStore &s) { s.undo(); }, u"ab", 1},
        FinishCase{"Redo", [](TextStore &s) { s.redo(); }, u"abcd", 1},
        FinishCase{"NewText", [](TextStore &s) { s.setText(u"x\ny"); }, u"x\ny", 1},
        FinishCase{"NewTextInAGroup",
                   [](TextStore &s) {
                       TextStore::EditGroup group(s);
                       s.setText(u"x");
                       s.insert(1, u"y");
                   },
                   u"xy", 1},
        FinishCase{"EmptyGroup", [](TextStore &s) { TextStore::EditGroup group(s); }, u"abc", 0},
        FinishCase{"NothingReplaced", [](TextStore &s) { s.replace(1, 0, u""); }, u"abc", 0},
        FinishCase{"OwnStepUndone",
                   [](TextStore &s) {
                       s.addUndoStep([] {}, [] {});
                       s.undo();
                   },
                   u"abc", 0},
        FinishCase{"UndoInAGroup",
                   [](TextStore &s) {
                       TextStore::EditGroup group(s);
                       s.undo();
                   },
                   u"abc", 0}),
    NamedBy(CaseName::Name()));

// The page follows its declaration only for edits, not for what undo and
// redo put back.
TEST(TextStore, ReplayingOnlyWhileUndoOrRedoPutsAStepBack)
{
    TextStore store;
    std::vector<bool> replaying;
    QObject::connect(&store, &TextStore::contentsChange, &store,
                     [&] { replaying.push_back(store.isReplaying()); });
    {
        TextStore::EditGroup group(store);
        store.insert(0, u"ab");
        store.insert(0, u"\n");
    }
    ASSERT_TRUE(store.undo());
    ASSERT_TRUE(store.redo());
    EXPECT_EQ(replaying, (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_FALSE(store.isReplaying());
}

// A page loaded into a store of its own moves into the page's store: the
// object and whoever listens to it stay, the history starts anew.
TEST(TextStore, AdoptTakesTheOtherTextWithNoHistory)
{
    TextStore store;
    store.setText(u"old\ntext");
    store.insert(0, u"x");
    TextStore loaded;
    QString big;
    for (int i = 0; i < 1000; ++i)
        big += QStringLiteral("<p>wiersz ąę %1</p>\n").arg(i);
    loaded.setText(big);
    loaded.insert(0, u"y");
    const QString adopted = loaded.text();

    std::vector<std::tuple<qsizetype, qsizetype, qsizetype>> told;
    int finished = 0;
    QObject::connect(&store, &TextStore::contentsChange, &store,
                     [&](qsizetype position, qsizetype removed, qsizetype added) {
                         told.emplace_back(position, removed, added);
                     });
    QObject::connect(&store, &TextStore::changesFinished, &store, [&] { ++finished; });
    int otherChanges = 0;
    QObject::connect(&loaded, &TextStore::contentsChange, &loaded, [&] { ++otherChanges; });

    store.adopt(std::move(loaded));
    EXPECT_EQ(store.text(), adopted);
    EXPECT_EQ(store.lineCount(), 1001);
    EXPECT_EQ(store.lineText(500).toString(), u"<p>wiersz ąę 500</p>");
    EXPECT_EQ(told, (std::vector<std::tuple<qsizetype, qsizetype, qsizetype>>{{0, 9, adopted.size()}}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(store.isClean());
    EXPECT_FALSE(store.isUndoAvailable());
    EXPECT_FALSE(store.isRedoAvailable());

    EXPECT_EQ(loaded.text(), u"") << "the other store is left empty and usable";
    EXPECT_EQ(loaded.lineCount(), 1);
    EXPECT_EQ(otherChanges, 1);
    EXPECT_FALSE(loaded.isUndoAvailable());
    loaded.insert(0, u"z");
    EXPECT_EQ(loaded.text(), u"z");

    store.insert(store.length(), u"koniec");
    EXPECT_FALSE(store.isClean());
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), adopted);
    EXPECT_TRUE(store.isClean());
    EXPECT_FALSE(store.undo()) << "nothing from before the adoption";
}

TEST(TextStore, AdoptingItselfChangesNothing)
{
    TextStore store;
    store.insert(0, u"a\nb");
    int changes = 0;
    QObject::connect(&store, &TextStore::contentsChange, &store, [&] { ++changes; });
    store.adopt(std::move(store));
    EXPECT_EQ(store.text(), u"a\nb");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(store.isUndoAvailable());
}

} // namespace
