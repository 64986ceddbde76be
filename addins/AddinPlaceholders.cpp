// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinPlaceholders.h"

namespace AddinPlaceholders {

// Prepares a template for insertion in two steps, indent() and then fill(). In that order, line
// breaks inside a field's text get no indentation.
QString indent(QStringView text, int blockColumn)
{
    // Column 5 gives 4 spaces; column 1 or less gives none, and the loop is skipped.
    const qsizetype spaces = blockColumn > 1 ? blockColumn - 1 : 0;
    const qsizetype breaks = spaces ? text.count(u'\n') : 0;
    QString out;
    out.reserve(text.size() + breaks * spaces);
    qsizetype from = 0;
    for (qsizetype lf = text.indexOf(u'\n'); spaces && lf >= 0; lf = text.indexOf(u'\n', from)) {
        out += text.sliced(from, lf + 1 - from);
        out += QString(spaces, u' ');
        from = lf + 1;
    }
    out += text.sliced(from);
    return out;
}

QString fillPass(QStringView text, QChar kind, const FieldText &fieldText)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    qsizetype at = text.indexOf(u'\\');
    while (at >= 0) {
        // A placeholder takes three characters, so a "\e" that ends the text has no id and stays.
        if (at + 2 < text.size() && text[at + 1] == kind) {
            if (const std::optional<QString> field = fieldText(kind, text[at + 2])) {
                out += text.sliced(from, at - from);
                out += *field;
                from = at + 3;
                at = text.indexOf(u'\\', from);
                continue;
            }
        }
        // Moving on by one character lets the second backslash of "\\e1" still start a
        // placeholder.
        at = text.indexOf(u'\\', at + 1);
    }
    out += text.sliced(from);
    return out;
}

QString fill(QString text, const FieldText &fieldText)
{
    // A later pass also sees what earlier ones inserted: "\k1" typed into an 'e' field is
    // replaced, while "\e1" from a 'c' field stays.
    for (const QChar kind : Passes)
        text = fillPass(text, kind, fieldText);
    return text;
}

} // namespace AddinPlaceholders
