// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteReplace.h"

FileResult<SitePage> SiteReplace::preview(const QString &path, const SiteQuery &, QList<Change> *)
{
    return FileError::of(FileError::Action::Read, FileError::Cause::Malformed, path);
}

QByteArray SiteReplace::rewritten(const QByteArray &bytes, const CodePage &, const SiteQuery &, int *count)
{
    if (count)
        *count = 0;
    return bytes;
}

SiteReplace::Outcome SiteReplace::write(const SitePage &page, const SiteQuery &, const QString &,
                                        const FileSave::Journal *)
{
    return {Outcome::Kind::Failed, page.path, {}, 0};
}

QList<SiteReplace::Outcome> SiteReplace::undo(const QString &, const FileSave::Journal *)
{
    return {};
}
