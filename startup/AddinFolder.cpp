// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/AddinFolder.h"

#include <QCoreApplication>
#include <QDir>

QString addinFolder()
{
    return addinFolder(QCoreApplication::applicationDirPath());
}

QString addinFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (QFileInfo(folder.filePath(QStringLiteral("adds"))).isDir())
        return folder.filePath(QStringLiteral("adds"));
    // The installed folder, found from the program's own place so that an
    // installation can be moved whole.
    return QDir::cleanPath(folder.filePath(QStringLiteral(VELTRANE_ADDS_FROM_BIN)));
}
