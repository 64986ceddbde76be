// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The Polish words of the link check, composed here only.
class LinkReason
{
    Q_DECLARE_TR_FUNCTIONS(LinkReason)
public:
    // Why finding is listed, naming its address and what it found.
    static QString text(const LinkFinding &finding);
    // "Odnośniki: N, błędne: M" over reports.
    static QString count(const std::vector<LinkReport> &reports);
    static QString count(int links, int broken);
    // The site's folder that is not there.
    static QString noFolder(const QString &folder);
};
