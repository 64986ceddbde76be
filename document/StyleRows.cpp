// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleRows.h"

namespace StyleRows {

// Edits style sheet rows whose declarations are kept as one flat string, searched and spliced in
// place and not parsed into parts. addProperty and removeProperty ask findDeclaration for the span
// of the old declaration, then replace or cut exactly that span. The span reaches one character
// past the semicolon because declaration() ends its text with "; ".
QString selectorKey(const QString &tag, const QString &klass)
{
    return klass.isEmpty() ? tag : tag + u'.' + klass;
}

int findRow(const QList<StyleRow> &rows, const QString &key)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].selector.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Span findDeclaration(QStringView declarations, QStringView property)
{
    if (property.isEmpty())
        return {};
    const QStringView d = declarations;
    for (qsizetype at = d.indexOf(property); at >= 0; at = d.indexOf(property, at + 1)) {
        // Without this test "color" would match inside "background-color:".
        const bool bounded = at == 0 || d[at - 1] == u' ' || d[at - 1] == u';'
                             || d[at - 1] == u'\r' || d[at - 1] == u'\n';
        const qsizetype after = at + property.size();
        if (!bounded || after >= d.size() || d[after] != u':')
            continue;
        const qsizetype semicolon = d.indexOf(u';', after);
        // In "color:red; margin:0; " the semicolon of "color" is at 9, so the span is 0 to 11 and
        // takes the blank along; qMin covers a text that ends right at the semicolon.
        const qsizetype end = semicolon < 0 ? d.size() : qMin(semicolon + 2, d.size());
        return {at, end - at};
    }
    return {};
}

QString declaration(const QString &property, const QString &value, const QString &unit)
{
    return property + u':' + value + unit + QStringLiteral("; ");
}

void addProperty(QList<StyleRow> &rows, const QString &key, const QString &property,
                 const QString &declaration)
{
    int index = findRow(rows, key);
    if (index < 0) {
        rows.append({key, QString()});
        index = rows.size() - 1;
    }
    QString &text = rows[index].declarations;
    if (text.isEmpty()) {
        text = declaration;
        return;
    }
    const Span old = findDeclaration(text, property);
    if (old.found())
        text.replace(old.start, old.length, declaration);
    else
        text += declaration;
}

bool removeProperty(QList<StyleRow> &rows, int index, const QString &property)
{
    QString &text = rows[index].declarations;
    const Span old = findDeclaration(text, property);
    if (!old.found())
        return false;
    text.remove(old.start, old.length);
    // removeAt destroys the string that text refers to, so text must not be used after it, and
    // later rows move up by one.
    if (text.isEmpty())
        rows.removeAt(index);
    return true;
}

} // namespace StyleRows
