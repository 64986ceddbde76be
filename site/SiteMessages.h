// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Polish texts of searching and replacing across pages, in one place;
// each names its file.
namespace SiteMessages {

QString emptyText();
QString lineBreakInText();
QString faultyExpression(const QString &why);
QString folderNotRead(const QString &folder, const QString &cause);
QString changedSincePreview(const QString &path);
QString nothingToReplace(const QString &path);
QString notWrittenCancelled(const QString &path);
QString copyNotKept(const QString &path, const QString &why);
QString changedSinceReplace(const QString &path);
QString alreadyAsBefore(const QString &path);
QString copyMissing(const QString &path);
QString noRecord(const QString &undoFolder);

} // namespace SiteMessages
