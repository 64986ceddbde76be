#include "commands/FormatCommands.h"

#include "commands/FontForm.h"
#include "commands/ParagrafForm.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/EditorText.h"
#include "engine/InsertionRoad.h"

#include <QPlainTextEdit>

namespace {

QString attribute(const QString &name, const QString &value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

// Pastes the closing tag right after the l characters that start at k, and
// selects those characters again.
void closeAndReselect(InsertionRoad &road, const QString &close, int k, int l)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(close);
    EditorText::setCaret(edit, k + l);
    road.Paste();
    road.RestoreClipboard();
    EditorText::setSelection(edit, k, l);
}

// Pastes an empty element and puts the caret before its closing tag.
void emptyPair(InsertionRoad &road, const QString &open, const QString &close)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(open + close);
    road.Paste();
    EditorText::setCaret(edit, EditorText::selStart(edit) - int(close.size()));
    road.RestoreClipboard();
}

} // namespace

QString FormatCommands::FontTagBody(const QString &size, const QString &color)
{
    if (size.isEmpty() && color.isEmpty())
        return QString();
    QString a = QStringLiteral("FONT");
    if (!size.isEmpty())
        a += attribute(QStringLiteral("size"), size);
    if (!color.isEmpty())
        a += attribute(QStringLiteral("color"), color);
    return a;
}

void FormatCommands::Czcionka(InsertionRoad &road, TFontDialog &dialog)
{
    EditBlock block(road);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString a = FontTagBody(dialog.fontSize(), dialog.fontColor());
    if (a.isEmpty())
        return;
    const QString open = QLatin1Char('<') + a + QLatin1Char('>');
    const QString close = QStringLiteral("</FONT>");
    QPlainTextEdit &edit = road.editor();
    const int s = EditorText::selStart(edit);
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        emptyPair(road, open, close);
        return;
    }
    road.StageText(open);
    EditorText::collapseSelection(edit);
    road.Paste();
    road.RestoreClipboard();
    closeAndReselect(road, close, s + int(open.size()), l);
}

void FormatCommands::Heading(InsertionRoad &road, const QString &tagName)
{
    EditBlock block(road);
    const QString open = QLatin1Char('<') + tagName + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tagName + QLatin1Char('>');
    QPlainTextEdit &edit = road.editor();
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        CaretGeometry::PrepareBlockLine(road, true);
        emptyPair(road, open, close);
        return;
    }
    int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    s += int(open.size());
    closeAndReselect(road, close, s, l);
}

void FormatCommands::Akapit(InsertionRoad &road, TParagrafDialog &dialog)
{
    EditBlock block(road);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString align = dialog.alignment();
    const QString attr = align.isEmpty() ? QString() : attribute(QStringLiteral("align"), align);
    const QString open = QStringLiteral("<P") + attr + QLatin1Char('>');
    const QString close = QStringLiteral("</P>");
    QPlainTextEdit &edit = road.editor();
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        CaretGeometry::PrepareBlockLine(road, true, CaretGeometry::Padding::FromTextBeforeCaret);
        emptyPair(road, open, close);
        return;
    }
    const int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    closeAndReselect(road, close, s + int(open.size()), l);
}
