// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileResult.h"
#include "pictures/PictureError.h"

#include <QString>

// A picture file's size, from as few of its first bytes as its header needs.
namespace PictureFile {

struct Size {
    qint64 width = 0;
    qint64 height = 0;
};

// Reads the first 256 KiB of the file at path, and, when the header goes
// on past them (a JPEG frame after a large EXIF block), up to 16 MiB.
FileResult<Size, PictureError> size(const QString &path);

} // namespace PictureFile
