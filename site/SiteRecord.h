// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileResult.h"
#include "files/FileSave.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The undo folder of a replace across pages: a copy of each written page's
// old bytes and a record, one line a page, of what was written where.
namespace SiteRecord {

struct Entry {
    QString path; // the page (FilePath's form)
    QString copy; // the copy's name in the undo folder
    FileSave::Sum before; // the old bytes, as the copy holds them
    FileSave::Sum after; // what the replace wrote
    int count = 0;
};

// The record's file in folder.
QString recordPath(const QString &folder);

// Keeps bytes (the page's old ones) as a new copy in folder, created when
// missing, synced; the copy's name.
FileResult<QString> keepCopy(const QString &folder, const QByteArray &bytes);
// Adds entry to the record, synced.
FileResult<bool> note(const QString &folder, const Entry &entry);
// The record's entries in the order they were noted; a line cut short is
// left out.
FileResult<QList<Entry>> entries(const QString &folder);

} // namespace SiteRecord
