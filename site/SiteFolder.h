// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The files of a folder whose names match, found by the system's own
// listing, names kept as their bytes (FilePath).
namespace SiteFolder {

struct Listing {
    QStringList files;
    QStringList unreadFolders; // folders the system would not list
    QStringList unreadMessages; // why, one Polish message a folder, naming it
};

// The files sorted (letter case first ignored, then counted); a file
// reached by two names once, under the first; folder links are followed,
// each folder read once, so a loop of links ends.
Listing files(const QString &folder, const QStringList &patterns, bool subfolders);

} // namespace SiteFolder
