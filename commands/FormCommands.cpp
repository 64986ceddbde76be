// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FormCommands.h"

#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"

namespace {

// A three-line block; the caret ends at the end of its middle line.
void threeLineBlock(InsertionRoad &road, const QString &open, const QString &middle,
                    const QString &close)
{
    // The line is prepared first because its column sets the indent: column 5 gives an indent of
    // 4, which is passed on for the block's lines.
    const QString ind = CaretGeometry::MakeSpaces(CaretGeometry::PrepareBlockLine(road, true) - 1);
    road.insertEndingOnLineAbove(TagMarkup::threeLineBlock(open, middle, close, ind));
}

} // namespace

void FormCommands::Formularz(InsertionRoad &road)
{
    EditBlock block(road);
    // The middle line is just two spaces, so the caret ends one step inside the form, ready for
    // its contents.
    threeLineBlock(road, QStringLiteral("<FORM>"), QStringLiteral("  "), QStringLiteral("</FORM>"));
}

void FormCommands::Polewyboruopcji(InsertionRoad &road)
{
    EditBlock block(road);
    // The caret ends right after <OPTION>, where the first choice's text is typed.
    threeLineBlock(road, QStringLiteral("<SELECT>"), QStringLiteral("  <OPTION>"),
                   QStringLiteral("</SELECT>"));
}

void FormCommands::Submit(InsertionRoad &road, const TagMarkup::InputFields &fields)
{
    EditBlock block(road);
    const int k = CaretGeometry::CaretBlockColumn(road);
    road.InsertAtCaret(TagMarkup::inputTag(fields) + InsertionRoad::CrLf
                       + CaretGeometry::MakeSpaces(k - 1));
}

void FormCommands::Wielowierszowepoletekstowe(InsertionRoad &road,
                                              const TagMarkup::TextareaFields &fields)
{
    EditBlock block(road);
    CaretGeometry::StartBlockLine(road);
    road.InsertAtCaret(TagMarkup::textareaText(fields));
}
