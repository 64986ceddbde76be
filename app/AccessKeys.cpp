// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Puts "&" before a free letter or digit in menu captions that have no access key. The captions of
// one menu, or of all bars together, form one list; keys already in it are reserved first, then
// each caption without one takes its first free candidate. Changed captions go back to their
// actions before the walk enters the submenus, each with a list of its own. A menu kept as written
// ends the walk there, so nothing below it changes either.
bool keyCandidate(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The positions where a key could go, first letters of words first; the
// character after "&&" is text like any other.
QList<qsizetype> candidatePositions(const QString &caption)
{
    QList<qsizetype> initials;
    QList<qsizetype> others;
    bool inWord = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&') {
            ++i; // "&&"; a single "&" would have been an access key
            inWord = false;
            continue;
        }
        if (c.isLetterOrNumber()) {
            // A letter outside ASCII cannot be a key but still opens the word: in "Źródło" the "r"
            // counts as an inner letter, not as an initial.
            if (keyCandidate(c))
                (inWord ? others : initials) << i;
            inWord = true;
        } else {
            inWord = false;
        }
    }
    return initials + others;
}

bool keptAsWritten(const QMenu *menu)
{
    const QStringList &kept = AccessKeys::menusKeptAsWritten();
    return kept.contains(menu->objectName()) || kept.contains(menu->menuAction()->objectName());
}

void assignToMenu(QMenu *menu);

// Gives keys to the items of one menu, then to the menus below them.
void assignToItems(const QList<QAction *> &items)
{
    QList<QAction *> entries;
    QStringList captions;
    for (QAction *a : items) {
        if (a->isSeparator())
            continue;
        entries << a;
        captions << a->text();
    }
    const QStringList keyed = AccessKeys::assign(captions);
    // The index fits all three lists, since assign keeps the number and order of the captions.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (keyed.at(i) != captions.at(i))
            entries.at(i)->setText(keyed.at(i));
    }
    for (QAction *a : entries) {
        if (QMenu *submenu = a->menu())
            assignToMenu(submenu);
    }
}

void assignToMenu(QMenu *menu)
{
    if (!keptAsWritten(menu))
        assignToItems(menu->actions());
}

} // namespace

namespace AccessKeys {

const QStringList &menusKeptAsWritten()
{
    static const QStringList names = {QStringLiteral("Znakispecjalne1"), QStringLiteral("Format1")};
    return names;
}

QChar accessKey(const QString &caption)
{
    // Pairs are stepped over whole: "&&&Plik" gives "p". A lone "&" at the very end is no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

QStringList assign(const QStringList &captions)
{
    QSet<QChar> used;
    // Reserved over the whole list before any key is given, so that an earlier caption cannot take
    // a later one's key: "Plik" beside "&Pomoc" becomes "P&lik".
    for (const QString &caption : captions) {
        const QChar key = accessKey(caption);
        if (!key.isNull())
            used.insert(key);
    }
    QStringList result = captions;
    for (QString &caption : result) {
        if (!accessKey(caption).isNull())
            continue;
        for (const qsizetype at : candidatePositions(caption)) {
            const QChar key = caption.at(at).toLower();
            if (used.contains(key))
                continue;
            used.insert(key);
            caption.insert(at, u'&');
            break;
        }
    }
    return result;
}

void assignAccessKeys(const QList<QMenuBar *> &bars)
{
    QList<QAction *> items;
    for (const QMenuBar *bar : bars)
        items += bar->actions();
    assignToItems(items);
}

void assignAccessKeys(QMenu *menu)
{
    assignToMenu(menu);
}

} // namespace AccessKeys
