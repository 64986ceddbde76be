#include "app/SaveDialog.h"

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
    setNameFilters({QStringLiteral("plik *.html (*.html)"), QStringLiteral("plik *.htm (*.htm)")});
}

void TSaveDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && canClose && !canClose(files.first()))
        return;
    QFileDialog::accept();
}
