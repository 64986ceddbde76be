// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The size an SVG file states on its root element: width and height in
// pixels (unitless, px, or an absolute unit: in, cm, mm, pt, pc), else the
// viewBox's, or one of them and the viewBox's ratio.
namespace SvgSize {

struct Result {
    enum Kind {
        Sized,
        // The root states no usable size: only percentages, em, or nothing.
        NoSize,
        // The bytes end before the root's start tag does.
        Truncated,
        // The first element is no svg (or the text is no XML).
        NotSvg,
    };
    Kind kind = NotSvg;
    qint64 width = 0;
    qint64 height = 0;
};

// Skips a byte order mark, the XML declaration, comments, processing
// instructions and a DOCTYPE with its internal subset to the first element.
Result read(QByteArrayView bytes);

// A length in pixels, or a negative value when it is none (a percentage,
// a relative unit, no number).
double pixels(QByteArrayView length);

} // namespace SvgSize
