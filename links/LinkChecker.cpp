// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkChecker.h"

#include "links/LinkAddress.h"
#include "files/FilePath.h"

#include <QDir>

namespace {

constexpr QStringView PageEndings[] = {u".htm", u".html", u".shtml", u".shtm", u".xhtml", u".php"};

// An empty fragment and "#top" lead to the top of any page, as browsers do.
bool leadsToTop(const QString &fragment)
{
    return fragment.isEmpty() || fragment.compare(u"top", Qt::CaseInsensitive) == 0;
}

LinkFinding finding(LinkFinding::Problem problem, const LinkReader::Link &link)
{
    return {problem, link.line, link.column, link.length, link.address, {}, {}};
}

} // namespace

// Where a page's relative links start from.
struct LinkChecker::Place {
    QString page;
    QString folder; // empty for a page without a file
    QString root;
    bool baseOutside = false;
};

LinkChecker::LinkChecker(QString root, ReadBudget *budget) : m_root(std::move(root)), m_anchors(budget)
{
}

bool LinkChecker::isPage(const QString &name)
{
    for (QStringView ending : PageEndings) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void LinkChecker::remember(const QString &path, const QSet<QString> &anchors)
{
    m_anchors.remember(path, anchors);
}

LinkReport LinkChecker::check(const QString &page, const LinkReader::Page &links)
{
    Place place;
    place.page = page.isEmpty() ? QString() : LinkAddress::resolve(FilePath::absolute(page), QString(), QString());
    if (!place.page.isEmpty())
        place.folder = FilePath::folderOf(place.page);
    place.root = m_root.isEmpty() ? place.folder : LinkAddress::resolve(FilePath::absolute(m_root), QString(), QString());
    if (links.base && !place.folder.isEmpty()) {
        const LinkAddress::Parsed base = LinkAddress::parse(*links.base);
        if (base.kind != LinkAddress::Kind::Local) {
            place.baseOutside = true;
        } else if (!base.path.isEmpty()) {
            const QString resolved = LinkAddress::resolve(place.folder, base.path, place.root);
            // "sub/" is a folder; "sub/index.html" is a page in one.
            place.folder = base.path.endsWith(u'/') ? resolved : FilePath::folderOf(resolved);
        }
    }
    LinkReport report;
    report.page = page;
    for (const LinkReader::Link &link : links.links)
        checkLink(place, links, link, report);
    return report;
}

void LinkChecker::checkLink(const Place &place, const LinkReader::Page &links, const LinkReader::Link &link,
                            LinkReport &report)
{
    const LinkAddress::Parsed parsed = LinkAddress::parse(link.address);
    if (parsed.kind == LinkAddress::Kind::Ignored)
        return;
    ++report.links;
    if (parsed.kind == LinkAddress::Kind::Remote) {
        report.findings.push_back(finding(LinkFinding::Problem::Remote, link));
        return;
    }
    if (parsed.kind == LinkAddress::Kind::Absolute) {
        report.findings.push_back(finding(LinkFinding::Problem::AbsolutePath, link));
        return;
    }
    // The page itself: "#name", "?query" or nothing.
    if (parsed.path.isEmpty()) {
        if (parsed.hasFragment)
            checkFragment(place, links, link, QString(), parsed.fragment, report);
        return;
    }
    if (place.folder.isEmpty()) {
        report.findings.push_back(finding(LinkFinding::Problem::NoFile, link));
        return;
    }
    if (place.baseOutside) {
        report.findings.push_back(finding(LinkFinding::Problem::RemoteBase, link));
        return;
    }
    const QString target = LinkAddress::resolve(place.folder, parsed.path, place.root);
    const FileLookup::Found found = m_files.locate(target);
    if (found.status == FileLookup::Found::Status::Missing) {
        report.findings.push_back(finding(LinkFinding::Problem::Missing, link));
        return;
    }
    if (found.status == FileLookup::Found::Status::OtherCase) {
        LinkFinding f = finding(LinkFinding::Problem::OtherCase, link);
        f.detail = QDir(place.folder).relativeFilePath(found.realPath);
        report.findings.push_back(std::move(f));
        return;
    }
    if (parsed.hasFragment && !found.folder && isPage(found.realPath))
        checkFragment(place, links, link, found.realPath, parsed.fragment, report);
}

void LinkChecker::checkFragment(const Place &place, const LinkReader::Page &links, const LinkReader::Link &link,
                                const QString &target, const QString &fragment, LinkReport &report)
{
    if (leadsToTop(fragment))
        return;
    const bool itself = target.isEmpty() || target == place.page;
    if (itself) {
        if (links.anchors.contains(fragment))
            return;
    } else {
        const AnchorCache::Anchors anchors = m_anchors.of(target);
        // A page that cannot be read has no anchors to check against.
        if (!anchors || anchors->contains(fragment))
            return;
    }
    LinkFinding f = finding(LinkFinding::Problem::MissingAnchor, link);
    f.detail = fragment;
    if (!itself)
        f.target = QDir(place.folder).relativeFilePath(target);
    report.findings.push_back(std::move(f));
}
