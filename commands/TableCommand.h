#pragma once

#include <QString>

class InsertionRoad;
class TTableDialog;

// The Insert menu's table: the whole TABLE element with its rows and cells,
// built from the table dialog and written in one insertion.
namespace TableCommand {

void Tabel(InsertionRoad &road, TTableDialog &dialog);

// The element for block indentation ind; the caret goes after its end.
QString tableText(const TTableDialog &dialog, const QString &ind);
// The attributes a cell record gives its TD tag.
QString cellAttributes(const QString &record);

} // namespace TableCommand
