// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleProperties.h"

#include "pickers/Kolory.h"

#include <limits>

namespace StyleProperties {

// Supplies the style editor's tag and property names and the rules for its value field. A tag
// picks the short or long property list, a property name from that list goes to valueChoice for
// its suggestions, starting value, unit and picker, and takesUnit then judges the value text as it
// changes. Nothing here depends on earlier calls: the lists are built once, on first use, and
// handed out by reference.
const QStringList &tags()
{
    static const QStringList list{
        QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("BIG"),
        QStringLiteral("BLINK"), QStringLiteral("BLOCKQUOTE"), QStringLiteral("BODY"),
        QStringLiteral("CAPTION"), QStringLiteral("CENTER"), QStringLiteral("H1"),
        QStringLiteral("H2"), QStringLiteral("H3"), QStringLiteral("H4"),
        QStringLiteral("H5"), QStringLiteral("H6"), QStringLiteral("I"),
        QStringLiteral("P"),  QStringLiteral("PRE"), QStringLiteral("S"),
        QStringLiteral("SMALL"), QStringLiteral("SUB"), QStringLiteral("SUP"),
        QStringLiteral("U")};
    return list;
}

const QStringList &shortList()
{
    static const QStringList list{
        QStringLiteral("font-size"),      QStringLiteral("font-style"),
        QStringLiteral("font-weight"),    QStringLiteral("text-decoration"),
        QStringLiteral("text-transform"), QStringLiteral("text-align"),
        QStringLiteral("text-indent"),    QStringLiteral("color"),
        QStringLiteral("background-color"), QStringLiteral("background-image")};
    return list;
}

// Holds every name of the short list and adds line height, margins, padding, borders and width. A
// name added here without a matching case in valueChoice gets a blank free-text field with no unit
// or picker.
const QStringList &longList()
{
    static const QStringList list{
        QStringLiteral("font-size"),        QStringLiteral("font-style"),
        QStringLiteral("font-weight"),      QStringLiteral("line-height"),
        QStringLiteral("text-decoration"),  QStringLiteral("text-transform"),
        QStringLiteral("text-align"),       QStringLiteral("text-indent"),
        QStringLiteral("color"),            QStringLiteral("background-color"),
        QStringLiteral("background-image"), QStringLiteral("margin-left"),
        QStringLiteral("margin-right"),     QStringLiteral("margin-top"),
        QStringLiteral("margin-bottom"),    QStringLiteral("margin"),
        QStringLiteral("padding-left"),     QStringLiteral("padding-right"),
        QStringLiteral("padding-top"),      QStringLiteral("padding-bottom"),
        QStringLiteral("padding"),          QStringLiteral("border-top-width"),
        QStringLiteral("border-bottom-width"), QStringLiteral("border-left-width"),
        QStringLiteral("border-right-width"), QStringLiteral("border-width"),
        QStringLiteral("border-style"),     QStringLiteral("border-color"),
        QStringLiteral("width")};
    return list;
}

const QStringList &colourNames()
{
    // The extra name goes last, so the positions of the others, which valueChoice uses to
    // preselect, do not shift.
    static const QStringList list = TColorDialog::NamedColors() + QStringList{QStringLiteral("brown")};
    return list;
}

// Compares the whole tag without regard to case: "h1" gives true, while "H", "A" and unknown tags
// give false and so get the short list.
bool usesLongList(const QString &tag)
{
    static const QStringList blocks{
        QStringLiteral("BLOCKQUOTE"), QStringLiteral("BODY"), QStringLiteral("CAPTION"),
        QStringLiteral("CENTER"), QStringLiteral("H1"), QStringLiteral("H2"),
        QStringLiteral("H3"), QStringLiteral("H4"), QStringLiteral("H5"),
        QStringLiteral("H6"), QStringLiteral("P"), QStringLiteral("PRE")};
    return blocks.contains(tag, Qt::CaseInsensitive);
}

// Expects the property in lower case. The first matching test wins, so exact names that share a
// prefix with a wider test must stand before it.
ValueChoice valueChoice(const QString &property)
{
    // Leaves unit and picker at their defaults; the two helpers below take the choice by value and
    // return it with one of them set, so the calls can be nested.
    auto list = [](QStringList items, int preselected, bool editable) {
        ValueChoice c;
        c.items = std::move(items);
        c.preselected = preselected;
        c.editable = editable;
        return c;
    };
    auto withUnit = [](ValueChoice c) {
        c.unit = true;
        return c;
    };
    auto withPicker = [](ValueChoice c, Picker picker) {
        c.picker = picker;
        return c;
    };
    const QStringList zero{QStringLiteral("0")};
    const QString &p = property;

    // The -1 leaves the field blank with nine keywords on offer. A typed number gets its unit
    // later, from takesUnit.
    if (p == u"font-size")
        return list({QStringLiteral("xx-small"), QStringLiteral("x-small"), QStringLiteral("small"),
                     QStringLiteral("medium"), QStringLiteral("large"), QStringLiteral("x-large"),
                     QStringLiteral("xx-large"), QStringLiteral("smaller"), QStringLiteral("larger")},
                    -1, true);
    // Not editable, so one of the two listed values is always selected.
    if (p == u"font-style")
        return list({QStringLiteral("normal"), QStringLiteral("italic")}, 0, false);
    if (p == u"font-weight")
        return list({QStringLiteral("normal"), QStringLiteral("bold"), QStringLiteral("bolder"),
                     QStringLiteral("lighter")},
                    0, false);
    // Starts at "normal" without a unit; typing a number over it turns the unit on.
    if (p == u"line-height")
        return list({QStringLiteral("normal")}, 0, true);
    if (p == u"text-decoration")
        return list({QStringLiteral("none"), QStringLiteral("underline"),
                     QStringLiteral("line-through"), QStringLiteral("blink")},
                    0, false);
    // Index 3 is "none", the last item, since positions count from 0.
    if (p == u"text-transform")
        return list({QStringLiteral("capitalize"), QStringLiteral("uppercase"),
                     QStringLiteral("lowercase"), QStringLiteral("none")},
                    3, false);
    if (p == u"text-align")
        return list({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("justify"),
                     QStringLiteral("center")},
                    0, false);
    // The unit is asked for here because the dialog does not run its value check while it fills in
    // the starting "0".
    if (p == u"text-indent")
        return withUnit(list(zero, 0, true));
    // This and border-color must come before the "border" prefix test, which would otherwise catch
    // them and offer no values.
    if (p == u"border-style")
        return list({QStringLiteral("none"), QStringLiteral("solid"), QStringLiteral("double"),
                     QStringLiteral("inset"), QStringLiteral("outset"), QStringLiteral("groove"),
                     QStringLiteral("ridge")},
                    0, false);
    // "none" is put in front, so each colour stands one place later than in colourNames().
    if (p == u"border-color")
        return withPicker(list(QStringList{QStringLiteral("none")} + colourNames(), 0, true),
                          Picker::Colour);
    // The prefix covers the four sides as well as plain "padding".
    if (p.startsWith(u"padding"))
        return withUnit(list(zero, 0, true));
    // Choosing "auto" later turns the unit off, because takesUnit finds no number in it.
    if (p.startsWith(u"margin"))
        return withUnit(list({QStringLiteral("0"), QStringLiteral("auto")}, 0, true));
    // What is left for this test is the border widths: a blank field, with a unit once a number is
    // typed.
    if (p.startsWith(u"border"))
        return list({}, -1, true);
    // An exact match; "border-width" has already been dealt with above.
    if (p == u"width")
        return list({QStringLiteral("auto")}, 0, true);
    if (p == u"color")
        return withPicker(list(colourNames(), 0, true), Picker::Colour);
    // Starts at the second colour name, where color starts at the first.
    if (p == u"background-color")
        return withPicker(list(colourNames(), 1, true), Picker::Colour);
    if (p == u"background-image")
        return withPicker(list({}, -1, true), Picker::Image);
    // Also answers an empty name, which the dialog passes when no property is selected.
    return list({}, -1, true);
}

// True for a whole decimal number within the 32-bit signed range, after leading spaces and one
// optional sign. "12", "+5" and " 7" pass; "1.5", "12 " and "auto" do not.
bool takesUnit(QStringView value)
{
    qsizetype i = 0;
    while (i < value.size() && value[i] == u' ')
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    // Nothing, only spaces, or a sign alone is no number.
    if (i == value.size())
        return false;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 number = 0;
    for (; i < value.size(); ++i) {
        if (value[i] < u'0' || value[i] > u'9')
            return false;
        number = number * 10 + (value[i].unicode() - u'0');
        // Checked after each digit, so number stays far below the 64-bit limit however long the
        // text is.
        if (number > limit)
            return false;
    }
    // Minus one is turned down however it is written: "-1" and "-01" give false, while "1", "-0"
    // and "-2" give true.
    return !(negative && number == 1);
}

} // namespace StyleProperties
