// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"
#include "links/ReadBudget.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

// The link check of every page under a folder, its subfolders too, on
// several threads; the folder is the site's root.
namespace SiteCheck {

// The pages under folder (*.htm, *.html, *.shtml, *.php ...), sorted.
QStringList pages(const QString &folder);

// The reports of pages (as pages() gives them) in their order; stops early,
// with the reports done so far, when cancel becomes true. threads 0: as
// many as the machine has cores, at most eight. budget bounds the pages
// read at once (the checked ones and their targets); null: one of
// ReadBudget::DefaultBytes.
std::vector<LinkReport> run(const QString &folder, const QStringList &pages, const std::atomic<bool> &cancel,
                            int threads = 0, ReadBudget *budget = nullptr);

} // namespace SiteCheck
