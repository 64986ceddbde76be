// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLookup.h"

#include "files/FilePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringTokenizer>

#include <climits>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The names of folder, read with the system's own calls: the names stay
// their bytes, and a folder's type is known without a stat for most.
void readFolder(const QString &folder, QHash<QString, bool> &names)
{
    const QByteArray path = FilePath::toBytes(folder);
    DIR *dir = opendir(path.constData());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if ((name[0] == '.' && name[1] == 0) || (name[0] == '.' && name[1] == '.' && name[2] == 0))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            const QByteArray full = path + (path.endsWith('/') ? "" : "/") + name;
            isFolder = ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        names.insert(FilePath::fromBytes(QByteArray(name)), isFolder);
    }
    closedir(dir);
}

} // namespace

const FileLookup::Listing &FileLookup::listing(const QString &folder)
{
    {
        QMutexLocker lock(&m_mutex);
        if (auto found = m_listings.constFind(folder); found != m_listings.constEnd())
            return **found;
    }
    // Read outside the lock: another thread may read the same folder at
    // once, and the first one kept wins.
    auto made = std::make_shared<Listing>();
    readFolder(folder, made->names);
    for (auto it = made->names.constBegin(); it != made->names.constEnd(); ++it)
        made->folded.insert(it.key().toCaseFolded(), it.key());
    QMutexLocker lock(&m_mutex);
    auto inserted = m_listings.constFind(folder);
    if (inserted == m_listings.constEnd())
        inserted = m_listings.insert(folder, std::move(made));
    return **inserted;
}

FileLookup::Found FileLookup::locate(const QString &path)
{
    // No system call opens a longer path, so no server serves it; and the
    // walk below keeps a folder's path for each step.
    if (FilePath::toBytes(path).size() >= PATH_MAX)
        return {};
    // Folder by folder from the root, not by recursion: an address may
    // hold half a million of them.
    Found found{Found::Status::Exact, QStringLiteral("/"), true};
    for (const QStringView part : QStringTokenizer(path, u'/', Qt::SkipEmptyParts)) {
        if (!found.folder)
            return {};
        const QString name = part.toString();
        const Listing &names = listing(found.realPath);
        const QString prefix = found.realPath.endsWith(u'/') ? found.realPath : found.realPath + u'/';
        if (auto exact = names.names.constFind(name); exact != names.names.constEnd()) {
            found = {found.status, prefix + name, *exact};
        } else if (auto other = names.folded.constFind(name.toCaseFolded()); other != names.folded.constEnd()) {
            found = {Found::Status::OtherCase, prefix + *other, names.names.value(*other)};
        } else {
            return {};
        }
    }
    return found;
}
