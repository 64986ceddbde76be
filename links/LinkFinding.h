// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// What the check found wrong with one link, or why it could not check it.
struct LinkFinding {
    enum class Problem {
        Missing, // no such file or folder
        OtherCase, // the file exists only in another letter case
        MissingAnchor, // the target page has no NAME or ID of the fragment
        AbsolutePath, // file:, C:\ or \\server
        Remote, // not checked: the program has no network
        RemoteBase, // not checked: the page's BASE lies outside the site
        NoFile, // not checked: the page has no file to be relative to
        Unreadable, // the page itself could not be read
    };
    Problem problem = Problem::Missing;
    // 0-based place of the address in its page, and its length.
    int line = 0;
    int column = 0;
    int length = 0;
    QString address;
    // OtherCase: the path as it stands on disk; MissingAnchor: the
    // fragment; Unreadable: the cause.
    QString detail;
    // MissingAnchor: the target page (empty for the page itself).
    QString target;

    // Whether the link is broken (as opposed to not checked).
    bool isError() const
    {
        return problem != Problem::Remote && problem != Problem::RemoteBase && problem != Problem::NoFile;
    }
};

// The links of one page: how many it holds and what is wrong with them, in
// the order of the page.
struct LinkReport {
    QString page;
    int links = 0;
    std::vector<LinkFinding> findings;
};
