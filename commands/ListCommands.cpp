#include "commands/ListCommands.h"

#include "commands/DListForm.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/EditorText.h"
#include "engine/InsertionRoad.h"

#include <QPlainTextEdit>

namespace {


// An OL or UL with one empty item; the caret ends after its "<LI>".
void simpleList(InsertionRoad &road, const QString &tag)
{
    const int c = CaretGeometry::PrepareBlockLine(road, true);
    const QString ind = CaretGeometry::MakeSpaces(c - 1);
    road.insertEndingOnLineAbove(QLatin1Char('<') + tag + QLatin1Char('>') + InsertionRoad::CrLf + ind
                                 + QStringLiteral("  <LI>") + InsertionRoad::CrLf + ind + QStringLiteral("</")
                                 + tag + QLatin1Char('>'));
}

} // namespace

void ListCommands::Tekstsformatowany(InsertionRoad &road)
{
    EditBlock block(road);
    QPlainTextEdit &edit = road.editor();
    const int n = EditorText::selLength(edit);
    if (n == 0) {
        CaretGeometry::StartBlockLine(road);
        road.InsertAtCaret(QStringLiteral("<PRE></PRE>"));
        EditorText::setCaret(edit, EditorText::selStart(edit) - 6);
        return;
    }
    int s = EditorText::selStart(edit);
    EditorText::collapseSelection(edit);
    s += CaretGeometry::StartBlockLine(road);
    road.InsertAtCaret(QStringLiteral("<PRE>"));
    s += 5;
    EditorText::setCaret(edit, s + n);
    road.InsertAtCaret(QStringLiteral("</PRE>"));
    EditorText::setSelection(edit, s, n);
}

void ListCommands::Numerowanie(InsertionRoad &road)
{
    EditBlock block(road);
    simpleList(road, QStringLiteral("OL"));
}

void ListCommands::Wypunktowanie(InsertionRoad &road)
{
    EditBlock block(road);
    simpleList(road, QStringLiteral("UL"));
}

void ListCommands::Listaopisowa(InsertionRoad &road, TDListDialog &dialog)
{
    EditBlock block(road);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int c = CaretGeometry::PrepareBlockLine(road, true);
    road.InsertAtCaret(definitionListText(dialog, c));
}

QString ListCommands::definitionListText(const TDListDialog &dialog, int c)
{
    const QString ind = CaretGeometry::MakeSpaces(c - 1);
    // Further lines of a definition start under its first character.
    const QString hang = CaretGeometry::MakeSpaces(c + 5);
    QString text = QStringLiteral("<DL>") + InsertionRoad::CrLf;
    const int count = dialog.itemCount();
    for (int i = 0; i < count; ++i) {
        text += ind + QStringLiteral("  <DT>") + dialog.term(i) + InsertionRoad::CrLf;
        text += ind + QStringLiteral("  <DD>");
        for (const QChar ch : dialog.definition(i)) {
            text += ch;
            if (ch == QLatin1Char('\n'))
                text += hang;
        }
        text += InsertionRoad::CrLf;
        if (i + 1 < count)
            text += InsertionRoad::CrLf;
    }
    return text + ind + QStringLiteral("</DL>");
}
