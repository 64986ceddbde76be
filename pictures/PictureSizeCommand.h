// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/PictureError.h"

#include <QString>

#include <optional>

class InsertionRoad;

// "Wymiary obrazka": the WIDTH and HEIGHT of the IMG tag at the caret,
// read from the header of the picture its SRC names.
namespace PictureSizeCommand {

struct Fields {
    // The page's file, whose folder a relative SRC starts at; empty for an
    // untitled page.
    QString documentPath;
};

// Rewrites only the tag's attributes, in one undo step, the caret kept in
// the tag; the text stays as it was when the error comes back. The tag is
// looked for within 64 lines either side of the caret's.
std::optional<PictureError> Wymiaryobrazka(InsertionRoad &road, const Fields &fields);

} // namespace PictureSizeCommand
