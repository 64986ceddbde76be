// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureHeader.h"

#include "pictures/SvgSize.h"

namespace PictureHeader {
namespace {

using Fault = Reading::Fault;

constexpr qint64 Largest = 0x7FFFFFFF;

// The bytes as unsigned values, 0 past the end (callers check the length).
class Bytes
{
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    bool has(qsizetype end) const { return end <= m_bytes.size(); }
    quint32 at(qsizetype i) const { return i < m_bytes.size() ? quint8(m_bytes[i]) : 0; }
    quint32 big16(qsizetype i) const { return at(i) << 8 | at(i + 1); }
    quint32 big32(qsizetype i) const { return big16(i) << 16 | big16(i + 2); }
    quint32 little16(qsizetype i) const { return at(i) | at(i + 1) << 8; }
    quint32 little24(qsizetype i) const { return little16(i) | at(i + 2) << 16; }
    bool startsWith(qsizetype i, QByteArrayView what) const
    {
        return has(i + what.size()) && m_bytes.sliced(i, what.size()) == what;
    }

private:
    QByteArrayView m_bytes;
};

Reading fault(Format format, Fault why)
{
    Reading r;
    r.format = format;
    r.fault = why;
    return r;
}

Reading sized(Format format, qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > Largest || height > Largest)
        return fault(format, Fault::Damaged);
    Reading r;
    r.format = format;
    r.width = width;
    r.height = height;
    return r;
}

// The IHDR chunk comes first: length, type, width, height.
Reading png(const Bytes &b)
{
    if (!b.has(24))
        return fault(Format::Png, Fault::Truncated);
    if (!b.startsWith(12, "IHDR") || b.big32(8) < 8)
        return fault(Format::Png, Fault::Damaged);
    return sized(Format::Png, b.big32(16), b.big32(20));
}

// The logical screen follows the signature.
Reading gif(const Bytes &b)
{
    if (!b.has(10))
        return fault(Format::Gif, Fault::Truncated);
    return sized(Format::Gif, b.little16(6), b.little16(8));
}

// Markers that stand alone, without a length: TEM, RST0..7, SOI.
bool standsAlone(quint32 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// The start-of-frame markers: C0..CF but for DHT (C4), JPG (C8) and DAC (CC).
bool startsFrame(quint32 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after SOI up to the first frame header; every step
// moves forward, so a run of markers ends with the bytes.
Reading jpeg(const Bytes &b)
{
    qsizetype at = 2;
    for (;;) {
        if (!b.has(at + 2))
            return fault(Format::Jpeg, Fault::Truncated);
        if (b.at(at) != 0xFF)
            return fault(Format::Jpeg, Fault::Damaged);
        const quint32 marker = b.at(at + 1);
        if (marker == 0xFF) { // a fill byte
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        // EOI, a stuffed zero, or the scan before any frame.
        if (marker == 0xD9 || marker == 0x00 || marker == 0xDA)
            return fault(Format::Jpeg, Fault::Damaged);
        if (!b.has(at + 4))
            return fault(Format::Jpeg, Fault::Truncated);
        const quint32 length = b.big16(at + 2);
        if (length < 2)
            return fault(Format::Jpeg, Fault::Damaged);
        if (startsFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7)
                return fault(Format::Jpeg, Fault::Damaged);
            if (!b.has(at + 9))
                return fault(Format::Jpeg, Fault::Truncated);
            return sized(Format::Jpeg, b.big16(at + 7), b.big16(at + 5));
        }
        at += 2 + length;
    }
}

// RIFF, its size, WEBP, then the first chunk: VP8, VP8L or VP8X.
Reading webp(const Bytes &b)
{
    if (!b.has(20))
        return fault(Format::WebP, Fault::Truncated);
    if (b.startsWith(12, "VP8 ")) {
        // A key frame's tag (3 bytes), its start code, then 14-bit sizes.
        if (!b.has(30))
            return fault(Format::WebP, Fault::Truncated);
        if (b.at(23) != 0x9D || b.at(24) != 0x01 || b.at(25) != 0x2A)
            return fault(Format::WebP, Fault::Damaged);
        return sized(Format::WebP, b.little16(26) & 0x3FFF, b.little16(28) & 0x3FFF);
    }
    if (b.startsWith(12, "VP8L")) {
        // The signature byte, then width - 1 and height - 1 in 14 bits each.
        if (!b.has(25))
            return fault(Format::WebP, Fault::Truncated);
        if (b.at(20) != 0x2F)
            return fault(Format::WebP, Fault::Damaged);
        const quint32 bits = b.little16(21) | b.little16(23) << 16;
        return sized(Format::WebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (b.startsWith(12, "VP8X")) {
        // Flags and reserved bytes, then the canvas: width - 1, height - 1 in 24 bits.
        if (!b.has(30))
            return fault(Format::WebP, Fault::Truncated);
        return sized(Format::WebP, qint64(b.little24(24)) + 1, qint64(b.little24(27)) + 1);
    }
    return fault(Format::WebP, Fault::Damaged);
}

Reading svg(QByteArrayView bytes)
{
    const SvgSize::Result found = SvgSize::read(bytes);
    switch (found.kind) {
    case SvgSize::Result::Sized: return sized(Format::Svg, found.width, found.height);
    case SvgSize::Result::NoSize: return fault(Format::Svg, Fault::NoSize);
    case SvgSize::Result::Truncated: return fault(Format::Svg, Fault::Truncated);
    case SvgSize::Result::NotSvg: break;
    }
    return fault(Format::Unknown, Fault::UnknownFormat);
}

} // namespace

Reading read(QByteArrayView bytes)
{
    const Bytes b(bytes);
    if (b.startsWith(0, "\x89PNG\r\n\x1a\n"))
        return png(b);
    if (b.startsWith(0, "GIF87a") || b.startsWith(0, "GIF89a"))
        return gif(b);
    if (b.at(0) == 0xFF && b.at(1) == 0xD8 && b.has(2))
        return jpeg(b);
    if (b.startsWith(0, "RIFF") && b.startsWith(8, "WEBP"))
        return webp(b);
    return svg(bytes);
}

} // namespace PictureHeader
