// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// What completion offers, written from HTML 4.01 and HTML 5: the elements,
// their attributes, the attributes' fixed values and the named entities of
// HTML 4.01. Names are lower case; nothing here touches a widget.
namespace MarkupTable {

struct Entity {
    const char *name;
    char32_t code;
};

// Every element, sorted.
const QStringList &elements();
// Whether name (any case) is one of elements().
bool isElement(QStringView name);
// The element's own attributes first (sorted), then the global ones (id,
// class, style, title, lang, dir ... and the event handlers); an unknown
// element has the global ones.
QStringList attributesOf(QStringView element);
// The fixed values of attribute on element (any case), in their usual
// order; empty for an attribute whose value is free.
QStringList valuesOf(QStringView element, QStringView attribute);
// The 252 named entities of HTML 4.01 with their code points.
std::span<const Entity> entities();

} // namespace MarkupTable
