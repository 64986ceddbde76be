// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLookup.h"

#include "files/FilePath.h"

#include <QDir>
#include <QFileInfo>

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
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0 && path.size() <= 1)
        return {Found::Status::Exact, QStringLiteral("/"), true};
    const QString parentPath = slash <= 0 ? QStringLiteral("/") : path.first(slash);
    const QString name = path.sliced(slash + 1);
    const Found parent = locate(parentPath);
    if (parent.status == Found::Status::Missing || !parent.folder)
        return {};
    const Listing &names = listing(parent.realPath);
    const QString prefix = parent.realPath.endsWith(u'/') ? parent.realPath : parent.realPath + u'/';
    if (auto exact = names.names.constFind(name); exact != names.names.constEnd())
        return {parent.status, prefix + name, *exact};
    if (auto other = names.folded.constFind(name.toCaseFolded()); other != names.folded.constEnd())
        return {Found::Status::OtherCase, prefix + *other, names.names.value(*other)};
    return {};
}
