// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteFolder.h"

#include "files/FilePath.h"
#include "files/FileResult.h"
#include "site/SiteMessages.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

using Identity = std::pair<quint64, quint64>; // device, inode

struct Found {
    QString path;
    Identity identity;
};

class Walk
{
public:
    Walk(const QStringList &patterns, bool subfolders) : m_subfolders(subfolders)
    {
        for (const QString &pattern : patterns)
            m_patterns.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
    }

    QList<Found> run(const QByteArray &root)
    {
        struct stat st;
        const bool there = ::stat(root.constData(), &st) == 0;
        const int code = there ? ENOTDIR : errno;
        if (!there || !S_ISDIR(st.st_mode)) {
            unread(root, code);
            return {};
        }
        m_seenFolders.insert({quint64(st.st_dev), quint64(st.st_ino)});
        // A list of folders to read, not a recursion: a deep tree cannot
        // exhaust the stack.
        QList<QByteArray> pending{root};
        while (!pending.isEmpty())
            read(pending.takeLast(), pending);
        return m_found;
    }

private:
    // name as shown: an expression matches no text that holds a lone
    // surrogate, which a name's stray byte is held as.
    bool matches(const QString &name) const
    {
        return std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&](const QRegularExpression &p) { return p.match(name).hasMatch(); });
    }

    void read(const QByteArray &folder, QList<QByteArray> &pending)
    {
        DIR *dir = ::opendir(folder.constData());
        if (!dir) {
            unread(folder, errno);
            return;
        }
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray path = folder.endsWith('/') ? folder + name : folder + '/' + name;
            struct stat st;
            if (::stat(path.constData(), &st) != 0)
                continue; // a link to nothing
            const Identity identity{quint64(st.st_dev), quint64(st.st_ino)};
            if (S_ISDIR(st.st_mode)) {
                if (m_subfolders && !m_seenFolders.contains(identity)) {
                    m_seenFolders.insert(identity);
                    pending.append(path);
                }
            } else if (S_ISREG(st.st_mode) && matches(FilePath::shown(FilePath::fromBytes(name)))) {
                m_found.append({FilePath::fromBytes(path), identity});
            }
        }
        ::closedir(dir);
    }

    void unread(const QByteArray &folder, int code)
    {
        const QString path = FilePath::fromBytes(folder);
        unreadFolders.append(path);
        const QString cause = FileError::system(FileError::Action::Read, path, code).causeText();
        unreadMessages.append(SiteMessages::folderNotRead(path, cause));
    }

public:
    QStringList unreadFolders;
    QStringList unreadMessages;

private:
    QList<QRegularExpression> m_patterns;
    bool m_subfolders = true;
    QSet<Identity> m_seenFolders;
    QList<Found> m_found;
};

bool before(const Found &a, const Found &b)
{
    const int blind = a.path.compare(b.path, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : a.path < b.path;
}

} // namespace

SiteFolder::Listing SiteFolder::files(const QString &folder, const QStringList &patterns, bool subfolders)
{
    Walk walk(patterns, subfolders);
    QList<Found> found = walk.run(FilePath::toBytes(folder));
    std::sort(found.begin(), found.end(), before);
    Listing listing{{}, walk.unreadFolders, walk.unreadMessages};
    QSet<Identity> seen;
    for (const Found &f : found) {
        if (!seen.contains(f.identity)) {
            seen.insert(f.identity);
            listing.files.append(f.path);
        }
    }
    return listing;
}
