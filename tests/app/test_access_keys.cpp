// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/AccessKeys.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Checks how menu captions are given access keys, first on plain lists of captions and then in the
// menus of a live main window. Each table case runs its captions through AccessKeys::assign and
// feeds the result in again, so an expected list must also be one that a further pass leaves
// alone. The window tests read the keys the form already has after start-up, press one in an open
// menu, and add an item before running the pass again. They find menus and items by object name,
// since the captions are what is being tested.
struct KeyCase {
    const char *what;
    QStringList captions;
    QStringList keyed;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.what;
}

class AssignKeys : public testing::TestWithParam<KeyCase>
{
};

} // namespace

TEST_P(AssignKeys, GivesFreeLettersToCaptionsWithoutAKey)
{
    const KeyCase &c = GetParam();
    const QStringList keyed = AccessKeys::assign(c.captions);
    EXPECT_EQ(keyed, c.keyed);
    // A second pass, as after add-ins are added, changes nothing.
    EXPECT_EQ(AccessKeys::assign(keyed), keyed);
}

// Keys already in the list are reserved before new ones are given, and a capital counts as its
// small letter. In "Ramki + Zwykły..." both initials, R and Z, are taken, so the search falls back
// to letters inside words and stops at the first free one, the "a" of "Ramki". In "&&x" the first
// two ampersands are text, so the key's own ampersand comes third.
INSTANTIATE_TEST_SUITE_P(
    Captions, AssignKeys,
    testing::Values(
        KeyCase{"first letters of words first",
                {"&Rysunek...", "&Skrypt...", "Pole wyboru opcji", "Wielowierszowe pole tekstowe..."},
                {"&Rysunek...", "&Skrypt...", "&Pole wyboru opcji", "&Wielowierszowe pole tekstowe..."}},
        KeyCase{"a later word when the first is taken",
                {"&Pole", "Pole wyboru"}, {"&Pole", "Pole &wyboru"}},
        KeyCase{"any letter when every initial is taken",
                {"&Ramki...", "&Zwykły...", "Ramki + Zwykły..."},
                {"&Ramki...", "&Zwykły...", "R&amki + Zwykły..."}},
        KeyCase{"keys compare without case", {"&apple", "Apple"}, {"&apple", "A&pple"}},
        KeyCase{"two new items never share a key", {"Ala", "Ala"}, {"&Ala", "A&la"}},
        KeyCase{"digits are keys too", {"1 stopnia", "2 stopnia"}, {"&1 stopnia", "&2 stopnia"}},
        KeyCase{"no Polish letter, it needs AltGr", {"&Edycja", "łe"}, {"&Edycja", "łe"}},
        KeyCase{"a doubled ampersand is text", {"&&", "A && B", "&&x"}, {"&&", "&A && B", "&&&x"}},
        KeyCase{"nothing free, nothing given", {"&a", "&b", "ab", " "}, {"&a", "&b", "ab", " "}},
        KeyCase{"captions with keys stay, shared keys too",
                {"&Formularz", "&Format", "Fa"}, {"&Formularz", "&Format", "F&a"}}), PrintedName());

TEST(AccessKeyOfCaption, IsTheLetterAfterASingleAmpersand)
{
    EXPECT_EQ(AccessKeys::accessKey(QStringLiteral("Zapisz j&ako...")), QChar(u'a'));
    // The key comes back in lower case whatever the caption has, which lets callers compare keys
    // directly.
    EXPECT_EQ(AccessKeys::accessKey(QStringLiteral("&Wstaw")), QChar(u'w'));
    EXPECT_TRUE(AccessKeys::accessKey(QStringLiteral("&&")).isNull());
    EXPECT_TRUE(AccessKeys::accessKey(QStringLiteral("a &&b")).isNull());
    // An ampersand with nothing after it marks no letter, so the answer is a null QChar.
    EXPECT_TRUE(AccessKeys::accessKey(QStringLiteral("end&")).isNull());
}

namespace {

// The items of a menu, separators left out.
QList<QAction *> itemsOf(const QList<QAction *> &actions)
{
    QList<QAction *> items;
    for (QAction *a : actions) {
        if (!a->isSeparator())
            items << a;
    }
    return items;
}

bool hasKeyLetter(const QString &caption)
{
    for (const QChar c : caption) {
        // The limit of 128 matters because isLetterOrNumber also accepts letters such as "ą",
        // which are given no key. An item captioned with only such letters or with symbols is
        // passed over instead of failing.
        if (c.unicode() < 128 && c.isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

// Every item with a letter can be reached by its key, and the keys given
// are free in their menu; the two menus kept as written are unchanged.
TEST_F(MainFormFixture, EveryMenuItemHasAnAccessKey)
{
    QList<QList<QAction *>> menus;
    QList<QAction *> top;
    // The top-level items of every menu bar go into one list, so a key may not repeat even between
    // two bars.
    for (QMenuBar *bar : form->menuWidget()->findChildren<QMenuBar *>())
        top += bar->actions();
    menus << top;
    for (QMenu *menu : form->findChildren<QMenu *>()) {
        // Only the contents of these four menus are left out; the action that opens one of them
        // goes with the list of its parent.
        if (menu->objectName() != QLatin1String("Znakispecjalne1")
            && menu->objectName() != QLatin1String("Format1")
            && menu->objectName() != QLatin1String("Inne1")
            && menu->objectName() != QLatin1String("Nagwek1"))
            menus << menu->actions();
    }
    int checked = 0;
    for (const QList<QAction *> &actions : menus) {
        // A new set for each list: the same letter may serve in two different menus.
        QSet<QChar> keys;
        for (QAction *a : itemsOf(actions)) {
            if (!hasKeyLetter(a->text()))
                continue;
            const QChar key = AccessKeys::accessKey(a->text());
            EXPECT_FALSE(key.isNull()) << a->objectName().toStdString();
            EXPECT_FALSE(keys.contains(key)) << a->objectName().toStdString();
            keys.insert(key);
            ++checked;
        }
    }
    // Guards against an empty pass: if the lookups above found no menus, the loop would check
    // nothing and still succeed.
    EXPECT_GT(checked, 50);
    // These items must still have no key after start-up, so a pass that reached them would fail
    // here.
    for (const char *name : {"Przekrelenie1", "powikszenieo11", "H1", "nbsp1", "TM1", "C1",
                             "koniecliniiprzejciedonowej1"})
        EXPECT_TRUE(AccessKeys::accessKey(form->item(name)->text()).isNull()) << name;
    EXPECT_EQ(form->item("Znakispecjalne1")->text(), QStringLiteral("&Znaki specjalne"));
    EXPECT_EQ(form->item("Format1")->text(), QStringLiteral("&Format"));
    // The Polish letters are captioned with the letter alone: no key to give.
    EXPECT_EQ(form->item("N2")->text(), QStringLiteral("ą"));
    EXPECT_TRUE(AccessKeys::accessKey(form->item("N2")->text()).isNull());
}

// The key given works in the open menu like any other access key.
TEST_F(MainFormFixture, GivenKeyCarriesOutItsItem)
{
    auto *insert = form->findChild<QMenu *>(QStringLiteral("Wstaw1"));
    ASSERT_NE(insert, nullptr);
    int triggered = 0;
    QAction *wanted = form->item("Polewyboruopcji1");
    QObject::connect(insert, &QMenu::triggered, form.get(), [&](QAction *a) {
        // Counting only the wanted action means that a key leading to another item leaves the
        // count at 0.
        if (a == wanted)
            ++triggered;
    });
    insert->popup(form->mapToGlobal(QPoint(10, 10)));
    // The popup has to be on screen before the key is sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(insert));
    QTest::keyClick(insert, Qt::Key_P);
    // QMenu carries out an item at once only when its key is unique in the menu; a shared key
    // would just move the highlight. One trigger and a closed menu therefore also show that P is
    // not shared.
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(insert->isVisible());
    // The inserted markup shows that the command behind the item ran, not only that the signal was
    // sent.
    EXPECT_EQ(text(), QStringLiteral("<SELECT>\r\n  <OPTION>\r\n</SELECT>"));
}

// An item added later, as an add-in is, gets a key of its own on the next pass.
TEST_F(MainFormFixture, ItemAddedLaterGetsAFreeKey)
{
    auto *insert = form->findChild<QMenu *>(QStringLiteral("Wstaw1"));
    QAction *addin = insert->addAction(QStringLiteral("Ramka z obrazkiem"));
    // The pass starts from the menu bars and has to reach the new item through the menu that holds
    // it.
    AccessKeys::assignAccessKeys(form->menuWidget()->findChildren<QMenuBar *>());
    // "R" belongs to "&Rysunek...": the next free letter of a word is "z".
    EXPECT_EQ(addin->text(), QStringLiteral("Ramka &z obrazkiem"));
    // The item keyed at start-up keeps its letter, so a later pass doesn't move keys already
    // given.
    EXPECT_EQ(form->item("Polewyboruopcji1")->text(), QStringLiteral("&Pole wyboru opcji"));
}
