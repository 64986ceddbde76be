// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

// Access keys for menu items whose caption has none, chosen among the
// letters that the other items of the same menu leave free.
namespace AccessKeys {

// The access key of a caption, in lower case; null when it has none ("&&"
// is a plain ampersand).
QChar accessKey(const QString &caption);

// The captions of one menu, in their order. Each caption without an access
// key gets one: the first letter of one of its words, else any other of its
// letters or digits, that no other caption of the list uses. Only ASCII
// letters and digits are taken, since a Polish letter needs AltGr. Captions
// that have a key, or no free letter, come back as they were.
QStringList assign(const QStringList &captions);

// The menus (by object name) whose items, their submenus' too, keep their
// captions as written: "&Znaki specjalne", whose captions name the entity
// they insert, and "&Format".
const QStringList &menusKeptAsWritten();

// Gives keys to the items of the bars, all rows together since Alt+letter
// reaches every row, and to the items of every menu below them but the
// menus kept as written. Call it once every item is in the menus; calling
// it again (after add-ins were added) only gives keys to the items that
// have none yet.
void assignAccessKeys(const QList<QMenuBar *> &bars);
// The same for one menu and the menus below it.
void assignAccessKeys(QMenu *menu);

} // namespace AccessKeys
