#include "pickers/FileChooser.h"

#include <QComboBox>

namespace {

// "shown (masks)": with the details hidden the chooser shows "shown" alone
// and matches the masks in the last parentheses.
QString nameFilter(const TFileChooser::Filter &f)
{
    QStringList masks;
    for (QString mask : f.masks.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        mask = mask.trimmed();
        masks << (mask == QLatin1String("*.*") ? QStringLiteral("*") : mask);
    }
    return f.shown + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

TFileChooser::TFileChooser(QWidget *parent, const QString &objectName, const QString &title,
                           const QList<Filter> &filters)
    : QFileDialog(parent, title)
{
    setObjectName(objectName);
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    for (const Filter &f : filters)
        m_filters << nameFilter(f);
    setNameFilters(m_filters);
    // The chooser simplifies the texts it shows; each filter keeps its own
    // wording, double spaces included.
    if (QComboBox *types = typeList()) {
        for (int i = 0; i < filters.size() && i < types->count(); ++i)
            types->setItemText(i, filters.at(i).shown);
    }
}

QComboBox *TFileChooser::typeList() const
{
    return findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

void TFileChooser::setFilterIndex(int index)
{
    QComboBox *types = typeList();
    if (!types || index < 1 || index > types->count())
        return;
    types->setCurrentIndex(index - 1);
    // As if the user had picked it: the chooser applies the filter.
    emit types->activated(index - 1);
}

int TFileChooser::filterIndex() const
{
    const QComboBox *types = typeList();
    return types ? types->currentIndex() + 1 : 0;
}

QString TFileChooser::chooseFile()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    return selectedFiles().first();
}
