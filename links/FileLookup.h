// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

// Finds a path on disk as a Linux server would and as a Windows one would:
// each folder is listed once (cached; safe from several threads), and a
// name is looked up exactly and without regard to letter case.
class FileLookup
{
public:
    struct Found {
        enum class Status { Exact, OtherCase, Missing };
        Status status = Status::Missing;
        // The path as it stands on disk (for OtherCase, in its own case).
        QString realPath;
        bool folder = false;
    };

    // path is absolute, with '/' separators and no "." or "..".
    Found locate(const QString &path);

private:
    struct Listing {
        // Name -> whether it is a folder.
        QHash<QString, bool> names;
        // Case-folded name -> the name.
        QHash<QString, QString> folded;
    };
    const Listing &listing(const QString &folder);

    QMutex m_mutex;
    QHash<QString, std::shared_ptr<const Listing>> m_listings;
};
