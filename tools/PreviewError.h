// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the preview could not be shown; the message the user sees is composed
// from it in one place.
struct PreviewError {
    enum class Cause {
        Folder, // the private folder could not be made
        Write, // the page could not be written there
        NoBrowser, // no browser started
    };

    Cause cause = Cause::Write;
    QString detail; // the system's own words, for Folder and Write

    QString message() const;
};
