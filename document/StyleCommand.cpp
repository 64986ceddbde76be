// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleCommand.h"

#include "document/StyleBlock.h"
#include "document/StyleForm.h"
#include "editor/InsertionRoad.h"

#include <QMessageBox>
#include <QPlainTextEdit>

namespace StyleCommand {

void EdytorStylw(InsertionRoad &road, TStyleDialog &dialog)
{
    QPlainTextEdit &edit = road.editor();
    const StyleBlock::Reading reading = StyleBlock::ReadStyleBlock(edit);
    if (reading.found == StyleBlock::Found::ByHand) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Edytor Stylów"),
                        QStringLiteral("Blok STYLE tego dokumentu trzeba poprawić ręcznie: "
                                       "edytor stylów nie odczyta go w całości."),
                        QMessageBox::Ok, edit.window());
        box.exec();
        return;
    }
    dialog.setFields({reading.rows});
    if (dialog.exec() != QDialog::Accepted)
        return;
    StyleBlock::WriteStyleBlock(road, dialog.fields().rows, &reading);
}

} // namespace StyleCommand
