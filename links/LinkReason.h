// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"

#include <QString>

#include <vector>

// The Polish words of the link check, composed here only.
namespace LinkReason {

// Why finding is listed, naming its address and what it found.
QString text(const LinkFinding &finding);
// "Odnośniki: N, błędne: M" over reports (a page that could not be read
// counts no broken link).
QString count(const std::vector<LinkReport> &reports);
QString count(int links, int broken);
// The site's folder that is not there.
QString noFolder(const QString &folder);

} // namespace LinkReason
