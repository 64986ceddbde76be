// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/SiteCheck.h"

#include "links/AnchorCache.h"
#include "links/LinkChecker.h"
#include "links/LinkReader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <thread>

namespace {

constexpr int MostThreads = 8;

// The page's text is held only while its links are read: its share of the
// budget is free again before its targets are read.
LinkReport checkPage(LinkChecker &checker, ReadBudget &budget, const QString &path)
{
    QString error;
    std::optional<LinkReader::Page> links;
    {
        const ReadBudget::Share share(&budget, QFileInfo(path).size());
        if (const std::optional<QString> text = AnchorCache::pageText(path, &error))
            links = LinkReader::read(*text);
    }
    if (!links) {
        LinkReport report;
        report.page = path;
        report.findings.push_back({LinkFinding::Problem::Unreadable, 0, 0, 0, {}, error, {}});
        return report;
    }
    checker.remember(path, links->anchors);
    return checker.check(path, *links);
}

} // namespace

QStringList SiteCheck::pages(const QString &folder)
{
    QStringList found;
    // Links to folders are not followed: a loop of them would never end.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (LinkChecker::isPage(path))
            found.append(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<LinkReport> SiteCheck::run(const QString &folder, const QStringList &pages,
                                       const std::atomic<bool> &cancel, int threads, ReadBudget *budget)
{
    ReadBudget ownBudget;
    ReadBudget &shared = budget ? *budget : ownBudget;
    LinkChecker checker(folder, &shared);
    std::vector<LinkReport> reports(pages.size());
    std::vector<char> done(pages.size(), 0);
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < pages.size() && !cancel; i = next++) {
            reports[i] = checkPage(checker, shared, pages[i]);
            done[i] = 1;
        }
    };
    if (threads <= 0)
        threads = std::clamp(QThread::idealThreadCount(), 1, MostThreads);
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    if (cancel) {
        std::vector<LinkReport> finished;
        for (size_t i = 0; i < reports.size(); ++i) {
            if (done[i])
                finished.push_back(std::move(reports[i]));
        }
        return finished;
    }
    return reports;
}
