// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveMethod.h"

#include "files/FilePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>

namespace {

// Attributes other than the security label every file gets from its folder.
bool hasOwnAttributes(const QByteArray &path)
{
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return false;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(path.constData(), names.data(), size_t(names.size()));
    for (qsizetype at = 0; got > 0 && at < got;) {
        const char *name = names.constData() + at;
        if (std::strcmp(name, "security.selinux") != 0)
            return true;
        at += qsizetype(std::strlen(name)) + 1;
    }
    return false;
}

} // namespace

SaveFacts SaveFacts::of(const QByteArray &path)
{
    SaveFacts facts;
    const QByteArray folder = FilePath::folderOf(path);
    facts.folderWritable = ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return facts;
    facts.exists = true;
    facts.links = int(st.st_nlink);
    facts.ownerIsUser = st.st_uid == ::geteuid();
    struct stat folderStat;
    gid_t newGroup = ::getegid();
    if (::stat(folder.constData(), &folderStat) == 0 && (folderStat.st_mode & S_ISGID))
        newGroup = folderStat.st_gid;
    facts.groupAsNew = st.st_gid == newGroup;
    facts.extendedAttributes = hasOwnAttributes(path);
    facts.specialModeBits = (st.st_mode & (S_ISUID | S_ISGID | S_ISVTX)) != 0;
    facts.fileWritable = ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
    return facts;
}

SaveMethod chooseSaveMethod(const SaveFacts &facts)
{
    if (!facts.exists)
        return SaveMethod::Replace;
    if (!facts.folderWritable)
        return facts.fileWritable ? SaveMethod::InPlace : SaveMethod::Replace;
    if (facts.links > 1 || !facts.ownerIsUser || !facts.groupAsNew || facts.extendedAttributes
        || facts.specialModeBits)
        return facts.fileWritable ? SaveMethod::InPlace : SaveMethod::Replace;
    return SaveMethod::Replace;
}
