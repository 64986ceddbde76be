// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a picture's size could not be written into its IMG tag; the message
// the user sees is composed from it in one place.
struct PictureError {
    enum class Cause {
        NotInTag, // the caret stands in no IMG tag
        NoSource, // the tag has no SRC, or an empty one
        Remote, // SRC names a picture on the network (detail: the address)
        Untitled, // a relative SRC on a page without a file (detail: SRC)
        Missing, // no file there (path)
        Unreadable, // a folder, a device, no permission (detail: the cause)
        UnknownFormat, // not PNG, JPEG, GIF, WebP nor SVG
        Damaged, // cut short or broken
        NoSize, // an SVG that states no size
    };

    Cause cause = Cause::NotInTag;
    QString path;
    QString detail;

    QString message() const;
};
