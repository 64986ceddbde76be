// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/AutoIndent.h"

#include "text/AsciiCase.h"
#include "editor/CaretGeometry.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>

void AutoIndent::handleEnter(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    const QString before = AsciiCase::upper(CaretGeometry::TextBeforeCaret(edit));
    const QString &lineBreak = InsertionRoad::CrLf;
    for (const QLatin1String tag : {QLatin1String("<LI>"), QLatin1String("<OPTION>")}) {
        const int p = before.indexOf(tag);
        if (p >= 0) {
            road.InsertAtCaret(lineBreak + CaretGeometry::MakeSpaces(p) + tag);
            return;
        }
    }
    const QString line = EditorText::lineText(edit, CaretGeometry::CaretLineIndex(edit));
    int n = CaretGeometry::IndentColumn(line);
    if (n == 0)
        n = int(line.size()) + 1;
    road.InsertAtCaret(lineBreak + CaretGeometry::MakeSpaces(n - 1));
}
