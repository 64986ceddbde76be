#include "addins/AddinRun.h"

#include "addins/AddinPlaceholders.h"
#include "engine/CaretGeometry.h"
#include "engine/InsertionRoad.h"
#include "pickers/FileChooser.h"
#include "pickers/Kolory.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace AddinRun {

void PluginClicked(InsertionRoad &road, TAddinDialog *dialog, const QString &templateText)
{
    QTextDocument *doc = road.editor().document();
    QTextCursor step(doc);
    const int revision = doc->revision();
    step.beginEditBlock();
    const int column = CaretGeometry::PrepareBlockLine(road, false);
    step.endEditBlock();
    if (dialog) {
        dialog->resetControls();
        if (dialog->exec() != QDialog::Accepted)
            return;
    }
    if (templateText.isEmpty())
        return;
    QString text = AddinPlaceholders::indent(templateText, column);
    if (dialog) {
        text = AddinPlaceholders::fill(std::move(text), [dialog](QChar kind, QChar id) {
            return dialog->fieldText(kind, id);
        });
    }
    // What the caret preparation wrote and the insertion undo together.
    if (doc->revision() != revision)
        step.joinPreviousEditBlock();
    else
        step.beginEditBlock();
    road.InsertAtCaret(text);
    step.endEditBlock();
}

void PluginClicked(InsertionRoad &road, const AddinDialogTable &dialogs, const QListWidget &templates,
                   int n)
{
    if (n < 1 || n >= int(dialogs.size()))
        return;
    const QListWidgetItem *entry = n <= templates.count() ? templates.item(n - 1) : nullptr;
    PluginClicked(road, dialogs[n], entry ? entry->text() : QString());
}

void kolory(TColorDialog &picker, QComboBox &field)
{
    if (picker.exec() == QDialog::Accepted)
        field.setEditText(picker.colorText());
}

void Pliki(TFileChooser &chooser, QComboBox &field)
{
    const QString path = chooser.chooseFile();
    if (!path.isEmpty())
        field.setEditText(path);
}

} // namespace AddinRun
