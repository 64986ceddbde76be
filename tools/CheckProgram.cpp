// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CheckProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr QLatin1StringView Name("veltrane-check");

} // namespace

QString checkProgram()
{
    return checkProgram(QCoreApplication::applicationDirPath());
}

QString checkProgram(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QFileInfo beside(folder.filePath(Name));
    if (beside.isFile() && beside.isExecutable())
        return beside.filePath();
    // The installed one, found from the program's own place so that an
    // installation can be moved whole.
    return QDir::cleanPath(folder.filePath(QStringLiteral(VELTRANE_CHECK_FROM_BIN "/") + Name));
}
