// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/FileChooser.h"

#include "pickers/DialogParts.h"

#include <QComboBox>
#include <QLabel>
#include <QGridLayout>

namespace {

// "shown (masks)": the toolkit matches the masks in the last parentheses.
QString nameFilter(const TFileChooser::Filter &f)
{
    // The masks "*.html;*.htm" come out as "(*.html *.htm)" after the shown text. Empty pieces, as
    // from a trailing semicolon, are dropped.
    QStringList masks;
    for (QString mask : f.masks.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        mask = mask.trimmed();
        // Taken literally, "*.*" would demand a dot in the name; "*" matches names without an
        // extension too.
        masks << (mask == QLatin1String("*.*") ? QStringLiteral("*") : mask);
    }
    return f.shown + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The one folder shared by all choosers. Being local to the function, it is built at the first
// call, whatever the order of other static objects.
QString &firstFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void TFileChooser::setFirstFolder(const QString &folder)
{
    // Only the constructor reads this folder, so choosers that already exist are not moved.
    firstFolder() = folder;
}

TFileChooser::TFileChooser(QWidget *parent, const QString &objectName, const QString &title,
                           const QList<Filter> &filters)
    : QFileDialog(parent, title), ComboBox1(new QComboBox(this))
{
    setObjectName(objectName);
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    QStringList nameFilters;
    for (const Filter &f : filters) {
        nameFilters << nameFilter(f);
        ComboBox1->addItem(f.shown);
    }
    setNameFilters(nameFilters);
    if (!firstFolder().isEmpty())
        setDirectory(firstFolder());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    connect(ComboBox1, &QComboBox::activated, this, &TFileChooser::useFilter);
    takeTypeRow();
    DialogParts::closeCompletionsWith(this);
}

// The toolkit's own list of file types shows every text with its spaces
// simplified; the chooser's own list, with each filter's words as given,
// takes its place beside the file-type label.
void TFileChooser::takeTypeRow()
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    const QString typeLabel = labelText(QFileDialog::FileType);
    for (QLabel *label : findChildren<QLabel *>()) {
        const int at = grid && label->text() == typeLabel ? grid->indexOf(label) : -1;
        if (at < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        // The list starts where the label's span ends: a label in column 0 that is one column wide
        // has it in column 1.
        QLayoutItem *beside = grid->itemAtPosition(row, column + columns);
        QWidget *list = beside ? beside->widget() : nullptr;
        if (!list)
            break;
        // replaceWidget hands back the old layout item, which the caller must delete. The list
        // widget itself survives and is only hidden, as QFileDialog still works with it.
        delete grid->replaceWidget(list, ComboBox1);
        list->hide();
        label->setBuddy(ComboBox1);
        QWidget::setTabOrder(list, ComboBox1);
        return;
    }
    // Without that row the toolkit's list stays, with its own spacing.
    ComboBox1->hide();
}

void TFileChooser::useFilter(int row)
{
    if (row >= 0 && row < nameFilters().size())
        selectNameFilter(nameFilters().at(row));
}

void TFileChooser::setFilterIndex(int index)
{
    // An index out of range leaves the current filter alone. Index 1 means row 0.
    if (index < 1 || index > ComboBox1->count())
        return;
    ComboBox1->setCurrentIndex(index - 1);
    useFilter(index - 1);
}

int TFileChooser::filterIndex() const
{
    // Without any filters the row is -1, and the result is 0.
    return ComboBox1->currentIndex() + 1;
}

QString TFileChooser::currentFilter() const
{
    return ComboBox1->currentText();
}

QString TFileChooser::chooseFile()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    return selectedFiles().first();
}
