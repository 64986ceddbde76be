// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextStore.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Join = TextStore::EditGroup::Join;

// One random change, never none: a key, a stretch of lines, with a few
// characters or a stretch removed.
void someEdit(QRandomGenerator &random, TextStore &store)
{
    const qsizetype position = random.bounded(int(store.length() + 1));
    QString added;
    const int lines = random.bounded(3) == 0 ? int(random.bounded(300)) : 0;
    for (int i = 0; i < lines; ++i)
        added += QStringLiteral("<li>ą</li>\n");
    added += QString(random.bounded(1, 4), QChar(u"xż\n"[random.bounded(3)]));
    store.replace(position, random.bounded(random.bounded(4) == 0 ? 3000 : 3), added);
}

// Undone step by step, the store goes back through every text it had, and
// redone through them again; reported changes replayed on a copy give the
// same text.
TEST(StoreHistory, UndoAndRedoRestoreEveryTextExactly)
{
    QRandomGenerator random(4242);
    TextStore store;
    QString start;
    for (int i = 0; i < 2000; ++i)
        start += QStringLiteral("<p>wiersz %1</p>\n").arg(i);
    store.setText(start);
    QString mirror = start;
    QObject::connect(&store, &TextStore::contentsChange, &store, [&](qsizetype position, qsizetype removed, qsizetype added) {
        mirror.replace(position, removed, store.text(position, position + added));
    });
    std::vector<QString> texts{start};
    for (int step = 0; step < 300; ++step) {
        switch (random.bounded(3)) {
        case 0: {
            TextStore::EditGroup group(store);
            for (int k = int(random.bounded(1, 6)); k > 0; --k)
                someEdit(random, store);
            break;
        }
        case 1: {
            TextStore::EditGroup group(store, Join::PreviousStep);
            someEdit(random, store);
            texts.pop_back(); // the step before now ends here
            if (texts.empty())
                texts.push_back(start); // no step before: a new one
            break;
        }
        default: someEdit(random, store);
        }
        texts.push_back(store.text());
        ASSERT_EQ(mirror, store.text());
    }
    // A join with no step before makes a step of its own; the list above
    // counted the start twice then.
    const auto undoTo = [&](qsizetype i) {
        ASSERT_TRUE(store.undo()) << "step " << i;
        ASSERT_EQ(store.text(), texts[size_t(i)]) << "step " << i;
        ASSERT_EQ(mirror, store.text());
    };
    for (qsizetype i = qsizetype(texts.size()) - 2; i >= 0; --i)
        undoTo(i);
    EXPECT_FALSE(store.undo());
    EXPECT_FALSE(store.isUndoAvailable());
    for (size_t i = 1; i < texts.size(); ++i) {
        ASSERT_TRUE(store.redo()) << "step " << i;
        ASSERT_EQ(store.text(), texts[i]) << "step " << i;
    }
    EXPECT_FALSE(store.redo());
    ASSERT_EQ(mirror, store.text());
}

TEST(StoreHistory, AGroupIsOneStepAndAJoinAddsToTheStepBefore)
{
    TextStore store;
    store.setText(u"abc");
    int finished = 0;
    std::vector<bool> undoTold;
    QObject::connect(&store, &TextStore::editGroupFinished, &store, [&] { ++finished; });
    QObject::connect(&store, &TextStore::undoAvailable, &store, [&](bool available) { undoTold.push_back(available); });
    {
        TextStore::EditGroup group(store);
        store.insert(0, u"1");
        store.remove(2, 1);
        TextStore::EditGroup inner(store);
        store.insert(store.length(), u"\n2");
    }
    {
        TextStore::EditGroup group(store, Join::PreviousStep);
        store.insert(0, u"3");
    }
    EXPECT_EQ(finished, 2) << "once for each outermost group";
    EXPECT_EQ(undoTold, std::vector<bool>{true}) << "from the first group's end on";
    store.insert(0, u"4");
    EXPECT_EQ(store.text(), u"431ac\n2");
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), u"31ac\n2");
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), u"abc");
    EXPECT_FALSE(store.isUndoAvailable());
    ASSERT_TRUE(store.redo());
    EXPECT_EQ(store.text(), u"31ac\n2");
}

// The caller's steps run in their place among the text's changes: undone
// in reverse order, redone in order; a step of its own outside a group.
TEST(StoreHistory, CallerStepsRunInTheirPlace)
{
    TextStore store;
    QStringList seen;
    {
        TextStore::EditGroup group(store);
        store.insert(0, u"a");
        store.addUndoStep([&] { seen << QStringLiteral("undo 1 ") + store.text(); },
                          [&] { seen << QStringLiteral("redo 1 ") + store.text(); });
        store.insert(1, u"b");
    }
    store.addUndoStep([&] { seen << QStringLiteral("undo 2"); }, [&] { seen << QStringLiteral("redo 2"); });
    EXPECT_TRUE(store.isUndoAvailable());
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), u"ab");
    ASSERT_TRUE(store.undo());
    EXPECT_EQ(store.text(), u"");
    ASSERT_TRUE(store.redo());
    ASSERT_TRUE(store.redo());
    EXPECT_EQ(store.text(), u"ab");
    EXPECT_EQ(seen, QStringList({QStringLiteral("undo 2"), QStringLiteral("undo 1 a"), QStringLiteral("redo 1 a"),
                                 QStringLiteral("redo 2")}));
    EXPECT_FALSE(store.isRedoAvailable());
}

TEST(StoreHistory, NoUndoWhileAGroupIsOpen)
{
    TextStore store;
    store.insert(0, u"a");
    TextStore::EditGroup group(store);
    store.insert(1, u"b");
    EXPECT_TRUE(store.isUndoAvailable()) << "once the group is closed";
    EXPECT_FALSE(store.undo());
    EXPECT_FALSE(store.redo());
    EXPECT_EQ(store.text(), u"ab");
}

// How the clean state follows the history: each case a sequence of
// actions and the clean state after each, as QTextDocument's modified state
// (negated) goes.
struct CleanCase {
    const char *name;
    const char *actions; // e: edit, g: a group, j: a join, u: undo, r: redo, c: set clean, d: set not clean
    const char *clean; // after each action: y or n
};

class CleanState : public testing::TestWithParam<CleanCase>
{
};

TEST_P(CleanState, FollowsTheHistory)
{
    TextStore store;
    int told = 0;
    bool last = true;
    QObject::connect(&store, &TextStore::cleanChanged, &store, [&](bool clean) {
        ++told;
        last = clean;
    });
    const std::string actions = GetParam().actions;
    const std::string clean = GetParam().clean;
    ASSERT_EQ(actions.size(), clean.size());
    int changes = 0;
    bool before = store.isClean();
    for (size_t i = 0; i < actions.size(); ++i) {
        switch (actions[i]) {
        case 'e': store.insert(0, u"x"); break;
        case 'g': {
            TextStore::EditGroup group(store);
            store.insert(0, u"y");
        } break;
        case 'j': {
            TextStore::EditGroup group(store, Join::PreviousStep);
            store.insert(0, u"z");
        } break;
        case 'u': store.undo(); break;
        case 'r': store.redo(); break;
        case 'c': store.setClean(); break;
        case 'd': store.setClean(false); break;
        }
        ASSERT_EQ(store.isClean(), clean[i] == 'y') << "after action " << i << " of " << actions;
        changes += store.isClean() != before;
        before = store.isClean();
    }
    EXPECT_EQ(told, changes) << "cleanChanged once for each change";
    if (told > 0) {
        EXPECT_EQ(last, store.isClean());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CleanState,
                         testing::Values(CleanCase{"EditThenUndo", "eu", "ny"},
                                         CleanCase{"UndoPastTheCleanState", "ecuurr", "nynnyy"},
                                         CleanCase{"NewEditForgetsTheRedoneCleanState", "ecueu", "nynnn"},
                                         CleanCase{"JoinAfterTheCleanState", "ecjur", "nynnn"},
                                         CleanCase{"GroupsAndRedo", "ggcuur", "nnynnn"},
                                         CleanCase{"NotCleanByHand", "dcd", "nyn"},
                                         CleanCase{"NothingToUndo", "uc", "yy"}),
                         NamedBy(CaseName::Name()));

} // namespace
