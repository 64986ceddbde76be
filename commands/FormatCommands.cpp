#include "commands/FormatCommands.h"

#include "commands/FontForm.h"
#include "commands/InlineTags.h"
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

} // namespace

QString FormatCommands::fontTagBody(const QString &size, const QString &color)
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
    const QString a = fontTagBody(dialog.fontSize(), dialog.fontColor());
    if (a.isEmpty())
        return;
    const QString open = QLatin1Char('<') + a + QLatin1Char('>');
    InlineTags::wrap(road, open, QStringLiteral("</FONT>"));
}

void FormatCommands::heading(InsertionRoad &road, const QString &tagName)
{
    EditBlock block(road);
    const QString open = QLatin1Char('<') + tagName + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tagName + QLatin1Char('>');
    QPlainTextEdit &edit = road.editor();
    const int l = EditorText::selLength(edit);
    if (l == 0) {
        CaretGeometry::PrepareBlockLine(road, true);
        InlineTags::emptyPair(road, open, close);
        return;
    }
    int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    s += int(open.size());
    InlineTags::closeAndReselect(road, close, s, l);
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
        InlineTags::emptyPair(road, open, close);
        return;
    }
    const int s = CaretGeometry::PrepareWrapLine(road, EditorText::selStart(edit));
    road.InsertAtCaret(open);
    InlineTags::closeAndReselect(road, close, s + int(open.size()), l);
}
