// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A picture's width and height read from its header, never its pixels:
// PNG, GIF, JPEG, WebP and SVG, told apart by their first bytes.
namespace PictureHeader {

enum class Format { Unknown, Png, Gif, Jpeg, WebP, Svg };

struct Reading {
    enum class Fault {
        None,
        // The bytes end before the size: more of the file may hold it.
        Truncated,
        // Not one of the formats read here.
        UnknownFormat,
        // A header that breaks its format, a zero size, a size past 2^31 - 1.
        Damaged,
        // An SVG whose root gives no size in pixels nor a viewBox.
        NoSize,
    };
    Format format = Format::Unknown;
    Fault fault = Fault::None;
    qint64 width = 0;
    qint64 height = 0;

    bool ok() const { return fault == Fault::None; }
};

// The size in the first bytes of a file. The work is bounded by the bytes
// given: a JPEG's segments are walked forward only. A JPEG's EXIF
// orientation is not read: the size is the frame's as stored.
Reading read(QByteArrayView bytes);

} // namespace PictureHeader
