// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the style editor offers: its tags, its two property lists, and for each
// property the value box it sets up.
namespace StyleProperties {

// The "..." button a property shows beside its value.
enum class Picker { None, Colour, Image };

// How the value box is set up for a property.
struct ValueChoice {
    QStringList items;
    int preselected = -1; // -1: nothing chosen, the text empty
    bool editable = true;
    bool unit = false; // "pt" chosen and the unit list enabled
    Picker picker = Picker::None;
};

const QStringList &tags();
// The ten properties of inline tags and the 29 of block tags.
const QStringList &shortList();
const QStringList &longList();
// The sixteen named colours followed by "brown".
const QStringList &colourNames();

// True for the block tags that get the long list (case ignored).
bool usesLongList(const QString &tag);
// The first matching line of the property table; property in lower case.
ValueChoice valueChoice(const QString &property);
// True when a value calls for a unit: a whole 32-bit number (leading blanks
// and a sign allowed) other than -1.
bool takesUnit(QStringView value);

} // namespace StyleProperties
