// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TagMarkup.h"

#include "editor/CaretGeometry.h"
#include "editor/InsertionRoad.h"
#include "pickers/NumericKeyFilter.h"

#include <initializer_list>

namespace {

// Turns the plain field structs into HTML text by joining strings, keeping no state between calls.
// The helpers below write one attribute each with its own leading space, so the public functions
// chain them without caring which ones come out empty. In the multi-line elements the first line
// carries no indentation, later lines start with ind apart from the applet's code base line, and
// the text ends without a line break, so it fits in where the first line already stands.
const QString &CrLf = InsertionRoad::CrLf;

// name="value", written only for a value that is not empty.
QString optional(const char *name, const QString &value)
{
    // The leading space belongs to the attribute, so an empty value leaves no stray gap in the
    // tag; size with 3 gives a space and then size="3".
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value
           + QLatin1Char('"');
}

// name=value, without quotes, written only for a value that is not empty.
QString bare(const char *name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

// name="value" for the value whose first letter the field begins with;
// nothing when none does.
QString byFirstLetter(const char *name, const QString &field,
                      std::initializer_list<const char *> values)
{
    // The comparison is case-sensitive, and an empty field matches nothing. With the align values,
    // "c" and "cen" both give align="center". The first letters within one list must differ, or
    // the earlier value would hide the later one.
    for (const char *value : values) {
        if (field.startsWith(QLatin1Char(value[0])))
            return optional(name, QLatin1String(value));
    }
    return {};
}

// The definition with hang spaces after each of its LF characters.
QString hungDefinition(const QString &definition, const QString &hang)
{
    QString text;
    for (const QChar ch : definition) {
        text += ch;
        // The spaces go after the LF, not the CR, so they open the next line and leave the CR LF
        // pair whole.
        if (ch == QLatin1Char('\n'))
            text += hang;
    }
    return text;
}

QString tableRow(const TagMarkup::TableFields &f, int row, int columns, const QString &ind)
{
    QString text = ind + QStringLiteral("  <TR>") + CrLf;
    for (int j = 1; j <= columns; ++j) {
        text += ind + QStringLiteral("    <TD");
        // row and j count from 1 but the list from 0: row 2, cell 1 of a 3-column table is index
        // 3. value() answers an index past the end with an empty cell, so a short list needs no
        // check here.
        if (f.individualCells)
            text += TagMarkup::cellAttributes(f.cells.value((row - 1) * columns + j - 1));
        text += QLatin1Char('>') + CrLf + ind + QStringLiteral("    </TD>") + CrLf;
    }
    return text + ind + QStringLiteral("  </TR>") + CrLf;
}

} // namespace

QString TagMarkup::fontTagBody(const FontFields &f)
{
    // Without this test two empty fields would still give a bare FONT.
    if (f.size.isEmpty() && f.color.isEmpty())
        return {};
    return QStringLiteral("FONT") + optional("size", f.size) + optional("color", f.color);
}

QString TagMarkup::paragraphOpenTag(const ParagraphFields &f)
{
    return QStringLiteral("<P") + optional("align", f.alignment) + QLatin1Char('>');
}

QString TagMarkup::threeLineBlock(const QString &open, const QString &middle,
                                  const QString &close, const QString &ind)
{
    return open + CrLf + ind + middle + CrLf + ind + close;
}

QString TagMarkup::simpleListText(const QString &tagName, const QString &ind)
{
    return threeLineBlock(QLatin1Char('<') + tagName + QLatin1Char('>'), QStringLiteral("  <LI>"),
                          QStringLiteral("</") + tagName + QLatin1Char('>'), ind);
}

QString TagMarkup::definitionListText(const DefinitionListFields &f, int c)
{
    // c counts from 1, so the block's lines get c - 1 spaces. The DD tag with its two leading
    // spaces is six characters wide, which puts the definition's text after c + 5 characters: for
    // c = 5 the indentation is 4 and the hang 10.
    const QString ind = CaretGeometry::MakeSpaces(c - 1);
    const QString hang = CaretGeometry::MakeSpaces(c + 5);
    QString text = QStringLiteral("<DL>") + CrLf;
    for (qsizetype i = 0; i < f.items.size(); ++i) {
        // An empty line stands between two items.
        if (i > 0)
            text += CrLf;
        const DefinitionItem &item = f.items.at(i);
        text += ind + QStringLiteral("  <DT>") + item.term + CrLf;
        text += ind + QStringLiteral("  <DD>") + hungDefinition(item.definition, hang) + CrLf;
    }
    return text + ind + QStringLiteral("</DL>");
}

QString TagMarkup::tableText(const TableFields &f, const QString &ind)
{
    QString text = QStringLiteral("<TABLE") + optional("Height", f.height)
                   + optional("Width", f.width) + optional("bgColor", f.color)
                   + optional("Background", f.background) + optional("Border", f.border)
                   + QLatin1Char('>') + CrLf;
    // A zero for the rows leaves just the opening and closing TABLE lines; a zero for the columns
    // gives rows without cells.
    const int rows = NumericKeyFilter::valueOf(f.rows);
    const int columns = NumericKeyFilter::valueOf(f.columns);
    for (int i = 1; i <= rows; ++i)
        text += tableRow(f, i, columns, ind);
    return text + ind + QStringLiteral("</TABLE>");
}

bool TagMarkup::tableTooLarge(const QString &rows, const QString &columns)
{
    // Computed in 64 bits: rows and columns each reach 2^31 - 1. A row
    // without columns still counts as one, since it writes two lines.
    const qint64 r = NumericKeyFilter::valueOf(rows);
    const qint64 c = NumericKeyFilter::valueOf(columns);
    return r > MaxTableRows || r * qMax<qint64>(c, 1) > MaxTableCells;
}

QString TagMarkup::cellAttributes(const TableCell &cell)
{
    return optional("Height", cell.height) + optional("Width", cell.width)
           + optional("bgColor", cell.color) + optional("Background", cell.background)
           + byFirstLetter("align", cell.align, {"center", "left", "right"})
           + byFirstLetter("valign", cell.valign, {"bottom", "middle", "top"});
}

QString TagMarkup::inputTag(const InputFields &f)
{
    // Type, Name and Value are written even when empty, unlike the attributes that follow.
    QString tag = QStringLiteral("<INPUT Type=\"") + f.type + QStringLiteral("\" Name=\"") + f.name
                  + QStringLiteral("\" Value=\"") + f.value + QLatin1Char('"');
    if (f.checked)
        tag += QStringLiteral(" Checked");
    return tag + bare("maxLength", f.maxLength) + bare("Size", f.size) + optional("Src", f.picture)
           + QLatin1Char('>');
}

QString TagMarkup::textareaText(const TextareaFields &f)
{
    // The text stands directly between the tags, because line breaks or indentation added there
    // could become part of the field's content.
    return QStringLiteral("<TEXTAREA") + bare("Cols", f.columns) + bare("Rows", f.rows)
           + QLatin1Char('>') + f.initialText + QStringLiteral("</TEXTAREA>");
}

QString TagMarkup::appletText(const AppletFields &f, const QString &ind)
{
    // The eight spaces put Width and Height under Code, as the tag's name with its bracket and
    // space is eight characters wide. The closing bracket waits until the optional code base has
    // been added.
    QString text = QStringLiteral("<APPLET Code=\"") + f.className + QLatin1Char('"') + CrLf + ind
                   + QStringLiteral("        Width=") + f.width + CrLf + ind
                   + QStringLiteral("        Height=") + f.height;
    // The code base line keeps its single leading space, unindented.
    if (!f.codeBase.isEmpty())
        text += CrLf + QStringLiteral(" CodeBase=\"") + f.codeBase + QLatin1Char('"');
    return text + QLatin1Char('>') + CrLf + ind + QStringLiteral("</APPLET>");
}

QString TagMarkup::imageTag(const QString &address)
{
    return QStringLiteral("<IMG src=\"") + address + QStringLiteral("\">");
}

QString TagMarkup::linkOpenTag(const QString &address)
{
    return QStringLiteral("<A href=\"") + address + QStringLiteral("\">");
}

QString TagMarkup::scriptBlock(const QString &language, const QString &ind)
{
    return threeLineBlock(QStringLiteral("<SCRIPT Language=\"") + language + QStringLiteral("\">"),
                          QStringLiteral("  "), QStringLiteral("</SCRIPT>"), ind);
}
