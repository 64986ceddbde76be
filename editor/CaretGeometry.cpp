// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CaretGeometry.h"

#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"

#include <QPlainTextEdit>
#include <QTextBlock>

int CaretGeometry::CaretLineIndex(const QPlainTextEdit &edit)
{
    return edit.document()->findBlock(edit.textCursor().selectionStart()).blockNumber();
}

QString CaretGeometry::TextBeforeCaret(const QPlainTextEdit &edit)
{
    const int pos = edit.textCursor().selectionStart();
    const QTextBlock block = edit.document()->findBlock(pos);
    return block.text().left(pos - block.position());
}

QString CaretGeometry::MakeSpaces(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

int CaretGeometry::IndentColumn(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u' ')
            return int(i) + 1;
    }
    return 0;
}

QString CaretGeometry::caretPositionText(const QPlainTextEdit &edit)
{
    const int pos = edit.textCursor().selectionStart();
    const QTextBlock block = edit.document()->findBlock(pos);
    return QString::number(block.blockNumber() + 1) + QStringLiteral(": ")
           + QString::number(pos - block.position() + 1);
}

namespace {

int indentOfLineAbove(const QPlainTextEdit &edit)
{
    const int line = CaretGeometry::CaretLineIndex(edit);
    return line > 0 ? CaretGeometry::IndentColumn(EditorText::lineText(edit, line - 1)) : 0;
}

} // namespace

int CaretGeometry::PrepareBlockLine(InsertionRoad &road, bool breakLine, Padding padding)
{
    QPlainTextEdit &edit = road.editor();
    EditorText::collapseSelection(edit);
    const int b = IndentColumn(TextBeforeCaret(edit));
    if (b > 0) {
        if (breakLine)
            road.InsertAtCaret(InsertionRoad::CrLf + MakeSpaces(b - 1));
        return b;
    }
    const int c = indentOfLineAbove(edit);
    const int lineLength = EditorText::lineText(edit, CaretLineIndex(edit)).size();
    if (lineLength > c - 1) {
        road.SendEditorKey(InsertionRoad::End);
        return lineLength + 1;
    }
    const int filled = padding == Padding::FromLineLength ? lineLength
                                                          : int(TextBeforeCaret(edit).size());
    if (c - 1 - filled > 0)
        road.InsertAtCaret(MakeSpaces(c - 1 - filled));
    return c;
}

int CaretGeometry::StartBlockLine(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    EditorText::collapseSelection(edit);
    if (IndentColumn(TextBeforeCaret(edit)) == 0) {
        road.SendEditorKey(InsertionRoad::Home);
        return 0;
    }
    road.InsertAtCaret(InsertionRoad::CrLf);
    return 2;
}

int CaretGeometry::CaretBlockColumn(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    EditorText::collapseSelection(edit);
    const QString before = TextBeforeCaret(edit);
    const int k = IndentColumn(before);
    return k > 0 ? k : int(before.size()) + 1;
}

int CaretGeometry::PrepareWrapLine(InsertionRoad &road, int selStart)
{
    QPlainTextEdit &edit = road.editor();
    EditorText::collapseSelection(edit);
    const int b = IndentColumn(TextBeforeCaret(edit));
    if (b > 0) {
        road.InsertAtCaret(InsertionRoad::CrLf + MakeSpaces(b - 1));
        return selStart + b + 1;
    }
    const int c = indentOfLineAbove(edit);
    const int t = TextBeforeCaret(edit).size();
    if (t <= c - 1) {
        const int p = c - 1 - t;
        if (p > 0)
            road.InsertAtCaret(MakeSpaces(p));
        return selStart + p;
    }
    return selStart;
}
