// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileResult.h"
#include "pictures/PictureError.h"

#include <QString>

// The file an IMG tag's SRC names on this computer.
namespace PictureSource {

// The full path of the picture src names (SRC's value, its character
// references decoded): a path relative to the folder of the page at
// documentPath, an absolute one, or a file: URL; %XX escapes decoded, a
// query or fragment dropped. An address of another scheme, or of another
// host, is refused as remote; a relative one on a page without a file
// (documentPath empty) as having no folder.
FileResult<QString, PictureError> path(const QString &src, const QString &documentPath);

} // namespace PictureSource
