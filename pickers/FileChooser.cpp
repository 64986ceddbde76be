#include "pickers/FileChooser.h"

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
}

void TFileChooser::setFilterIndex(int index)
{
    if (index >= 1 && index <= m_filters.size())
        selectNameFilter(m_filters.at(index - 1));
}

int TFileChooser::filterIndex() const
{
    return int(m_filters.indexOf(selectedNameFilter())) + 1;
}

QString TFileChooser::chooseFile()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    return selectedFiles().first();
}
