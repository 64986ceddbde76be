// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/AnchorCache.h"
#include "links/FileLookup.h"
#include "links/LinkFinding.h"
#include "links/LinkReader.h"

#include <QString>

// Checks the links of pages of one site against the disk; the folder
// listings and the target pages' anchors it reads are kept for the next
// page. Safe to call from several threads at once.
class LinkChecker
{
public:
    // root is the site's folder: an address that begins with '/' starts
    // there (a server's root); empty: the page's own folder.
    // budget (may be null) bounds the target pages read at once.
    explicit LinkChecker(QString root = {}, ReadBudget *budget = nullptr);

    // The links of the page whose file is page (absolute; empty for a page
    // without a file) and whose text gave links. An address whose target is
    // the page itself finds its anchors in links, not in the file.
    LinkReport check(const QString &page, const LinkReader::Page &links);
    // The anchors of the page at path, known already (its text was read).
    void remember(const QString &path, const QSet<QString> &anchors);

    // A file whose fragments name anchors: a page (.htm, .html, .shtml,
    // .xhtml, .php), by its name without regard to case.
    static bool isPage(const QString &name);

private:
    struct Place;
    void checkLink(const Place &place, const LinkReader::Page &links, const LinkReader::Link &link,
                   LinkReport &report);
    void checkFragment(const Place &place, const LinkReader::Page &links, const LinkReader::Link &link,
                       const QString &target, const QString &fragment, LinkReport &report);

    QString m_root;
    FileLookup m_files;
    AnchorCache m_anchors;
};
