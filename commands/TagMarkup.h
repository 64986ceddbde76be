// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The markup of the tag commands, built from their dialogs' fields, whose
// texts go in verbatim; ind is the indentation of a block's later lines.
namespace TagMarkup {

// The font dialog's fields.
struct FontFields {
    QString size;
    QString color;
};

// The paragraph dialog's field: the alignment, empty for none.
struct ParagraphFields {
    QString alignment;
};

// One item of a definition list; the definition's line breaks are CR LF.
struct DefinitionItem {
    QString term;
    QString definition;
};

// The definition list dialog's items in list order.
struct DefinitionListFields {
    QList<DefinitionItem> items;
};

// The individual attributes of one table cell. Only the first letter of
// the alignments counts ("c", "l", "r"; "b", "m", "t").
struct TableCell {
    QString height;
    QString width;
    QString color;
    QString background;
    QString align;
    QString valign;

    bool operator==(const TableCell &) const = default;
};

// The table dialog's fields; the cells, row by row, count only when
// individualCells is set, and a cell past the last one has no attributes.
struct TableFields {
    QString rows;
    QString columns;
    QString height;
    QString width;
    QString color;
    QString background;
    QString border;
    bool individualCells = false;
    QList<TableCell> cells;
};

// Tables beyond these bounds are refused: the editor could not hold the
// text usefully.
inline constexpr qint64 MaxTableCells = 10000;
inline constexpr qint64 MaxTableRows = 10000;
// Whether the size fields ask for more than the bounds allow.
bool tableTooLarge(const QString &rows, const QString &columns);

// The INPUT dialog's fields; a field its type does not use is empty.
struct InputFields {
    QString type;
    QString name;
    QString value;
    bool checked = false;
    QString maxLength;
    QString size;
    QString picture;
};

// The TEXTAREA dialog's fields; the initial text's line breaks are CR LF.
struct TextareaFields {
    QString columns;
    QString rows;
    QString initialText;
};

// The APPLET dialog's fields.
struct AppletFields {
    QString className;
    QString width;
    QString height;
    QString codeBase;
};

// "FONT" and the attributes of the filled fields; empty when there is neither.
QString fontTagBody(const FontFields &fields);
// "<P" with the alignment, if any, and ">".
QString paragraphOpenTag(const ParagraphFields &fields);

// An OL or UL block with one empty item.
QString simpleListText(const QString &tagName, const QString &ind);
// The DL element at block column c: further lines of a definition start
// under its first character.
QString definitionListText(const DefinitionListFields &fields, int c);

// The whole TABLE element, without a line break after it.
QString tableText(const TableFields &fields, const QString &ind);
// The attributes a cell gives its TD tag.
QString cellAttributes(const TableCell &cell);

// A three-line block whose middle line is ind and middle.
QString threeLineBlock(const QString &open, const QString &middle, const QString &close,
                       const QString &ind);
// The INPUT tag, without the line break after it.
QString inputTag(const InputFields &fields);
QString textareaText(const TextareaFields &fields);

// The APPLET element; the code base line stays unindented.
QString appletText(const AppletFields &fields, const QString &ind);

// The answers of the text prompt.
QString imageTag(const QString &address);
QString linkOpenTag(const QString &address);
QString scriptBlock(const QString &language, const QString &ind);

} // namespace TagMarkup
