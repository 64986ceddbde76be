// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/SaveDialog.h"

#include "prompts/UserPrompts.h"
#include "pickers/DialogParts.h"

#include <QFileInfo>

TSaveDialog::TSaveDialog(QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Zapisz jako..."))
{
    setObjectName(QStringLiteral("SaveDialog1"));
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QStringLiteral("htm"));
    setNameFilters({QStringLiteral("strony HTML *.html, *.htm (*.html *.htm)"), QStringLiteral("wszystkie pliki (*)")});
    DialogParts::closeCompletionsWith(this);
}

void TSaveDialog::propose(const QString &currentFile)
{
    if (currentFile.isEmpty())
        return;
    const QFileInfo file(currentFile);
    setDirectory(file.absolutePath());
    selectFile(file.fileName());
}

void TSaveDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return QFileDialog::accept();
    // A folder is never written over: the user is told and picks a name again.
    if (QFileInfo(files.first()).isDir()) {
        UserPrompts(this).folderChosen(files.first());
        return;
    }
    if (canClose && !canClose(files.first()))
        return;
    QFileDialog::accept();
}
