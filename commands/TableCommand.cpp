#include "commands/TableCommand.h"

#include "commands/TableForm.h"
#include "engine/CaretGeometry.h"
#include "engine/EditBlock.h"
#include "engine/InsertionRoad.h"
#include "pickers/NumericKeyFilter.h"

#include <QStringList>

namespace {


// name="value", written only for a value that is not empty.
QString optional(const QString &name, const QString &value)
{
    return value.isEmpty() ? QString()
                           : QLatin1Char(' ') + name + QStringLiteral("=\"") + value
                                 + QLatin1Char('"');
}

QString alignment(const QString &field)
{
    switch (field.isEmpty() ? 0 : field.at(0).unicode()) {
    case 'c': return QStringLiteral(" align=\"center\"");
    case 'l': return QStringLiteral(" align=\"left\"");
    case 'r': return QStringLiteral(" align=\"right\"");
    default: return QString();
    }
}

QString verticalAlignment(const QString &field)
{
    switch (field.isEmpty() ? 0 : field.at(0).unicode()) {
    case 'b': return QStringLiteral(" valign=\"bottom\"");
    case 'm': return QStringLiteral(" valign=\"middle\"");
    case 't': return QStringLiteral(" valign=\"top\"");
    default: return QString();
    }
}

} // namespace

void TableCommand::Tabel(InsertionRoad &road, TTableDialog &dialog)
{
    EditBlock block(road);
    // The dialog refuses an oversized table; the text is never built for one.
    if (dialog.exec() != QDialog::Accepted
        || TTableDialog::TooLarge(dialog.rowsText(), dialog.columnsText()))
        return;
    const int k = CaretGeometry::PrepareBlockLine(road, true);
    road.InsertAtCaret(tableText(dialog, CaretGeometry::MakeSpaces(k - 1)));
}

QString TableCommand::tableText(const TTableDialog &dialog, const QString &ind)
{
    QString text = QStringLiteral("<TABLE")
                   + optional(QStringLiteral("Height"), dialog.tableHeight())
                   + optional(QStringLiteral("Width"), dialog.tableWidth())
                   + optional(QStringLiteral("bgColor"), dialog.tableColor())
                   + optional(QStringLiteral("Background"), dialog.tableBackground())
                   + optional(QStringLiteral("Border"), dialog.borderText()) + QLatin1Char('>')
                   + InsertionRoad::CrLf;
    const int rows = NumericKeyFilter::valueOf(dialog.rowsText());
    for (int i = 1; i <= rows; ++i) {
        text += ind + QStringLiteral("  <TR>") + InsertionRoad::CrLf;
        const int columns = NumericKeyFilter::valueOf(dialog.columnsText());
        for (int j = 1; j <= columns; ++j) {
            text += ind + QStringLiteral("    <TD");
            if (dialog.individualCells())
                text += cellAttributes(dialog.cellRecord((i - 1) * columns + j));
            text += QLatin1Char('>') + InsertionRoad::CrLf;
            text += ind + QStringLiteral("    </TD>") + InsertionRoad::CrLf;
        }
        text += ind + QStringLiteral("  </TR>") + InsertionRoad::CrLf;
    }
    return text + ind + QStringLiteral("</TABLE>");
}

QString TableCommand::cellAttributes(const QString &record)
{
    const QStringList f = TTableDialog::cellFields(record);
    return optional(QStringLiteral("Height"), f[0]) + optional(QStringLiteral("Width"), f[1])
           + optional(QStringLiteral("bgColor"), f[2])
           + optional(QStringLiteral("Background"), f[3])
           + alignment(f[4]) + verticalAlignment(f[5]);
}
