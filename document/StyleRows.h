// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One rule of the style sheet: the selector and its declarations as written
// between the braces.
struct StyleRow {
    QString selector;
    QString declarations;

    friend bool operator==(const StyleRow &, const StyleRow &) = default;
};

// The style dialog's fields: the style sheet's rows in their order.
struct StyleFields {
    QList<StyleRow> rows;
};

// Editing the style sheet's rows property by property; one row per selector,
// looked up without regard to letter case.
namespace StyleRows {

// The tag, or the tag, "." and the class when a class is given.
QString selectorKey(const QString &tag, const QString &klass);
// The first row whose selector equals key, case ignored; -1 when none.
int findRow(const QList<StyleRow> &rows, const QString &key);

struct Span {
    qsizetype start = -1;
    qsizetype length = 0;
    bool found() const { return start >= 0; }
};
// The first declaration of property: its name at the start or after a blank,
// ";" or line break, followed by ":", through the next ";" and the character
// after it (to the end when no ";" follows).
Span findDeclaration(QStringView declarations, QStringView property);

// "name:valueunit; "
QString declaration(const QString &property, const QString &value, const QString &unit);
// Puts the declaration into the row of key (made at the end when missing),
// replacing the property's declaration in place when the row has one.
void addProperty(QList<StyleRow> &rows, const QString &key, const QString &property,
                 const QString &declaration);
// Removes the property's declaration from row index, and the row when it is
// left empty; false when the row does not declare the property.
bool removeProperty(QList<StyleRow> &rows, int index, const QString &property);

} // namespace StyleRows
