// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteSearch.h"

QStringList SiteSearch::pagesUnder(const SiteQuery &)
{
    return {};
}

SiteSummary SiteSearch::run(const SiteQuery &, const std::atomic_bool &, const std::function<void(const SitePage &)> &,
                            const std::function<void(int, int)> &)
{
    return {};
}

bool SiteSearch::searchBytes(const QByteArray &, const SiteQuery &, SitePage &, const std::atomic_bool *)
{
    return false;
}
