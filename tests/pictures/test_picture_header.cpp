// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureHeader.h"

#include "support/CaseName.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using PictureHeader::Format;
using Fault = PictureHeader::Reading::Fault;

QByteArray big16(int v)
{
    return QByteArray(1, char(v >> 8)) + char(v & 0xFF);
}

QByteArray big32(quint32 v)
{
    return big16(int(v >> 16)) + big16(int(v & 0xFFFF));
}

QByteArray little16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

QByteArray little24(int v)
{
    return little16(v & 0xFFFF) + char(v >> 16);
}

QByteArray png(quint32 width, quint32 height, const char *chunk = "IHDR")
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + big32(13) + chunk + big32(width) + big32(height)
        + QByteArray("\x08\x02\x00\x00\x00", 5) + big32(0);
}

QByteArray gif(const char *version, int width, int height)
{
    return QByteArray(version) + little16(width) + little16(height) + QByteArray("\xF0\x00\x00", 3);
}

QByteArray segment(int marker, const QByteArray &body)
{
    return QByteArray(1, '\xFF') + char(marker) + big16(int(body.size()) + 2) + body;
}

// A frame header: precision, height, width, one component.
QByteArray frame(int marker, int width, int height)
{
    return segment(marker, QByteArray(1, 8) + big16(height) + big16(width) + QByteArray("\x01\x01\x11\x00", 4));
}

const QByteArray Soi("\xFF\xD8", 2);
const QByteArray Jfif = segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
const QByteArray Quant = segment(0xDB, QByteArray(65, '\x01'));
const QByteArray Huffman = segment(0xC4, QByteArray(29, '\x00'));
const QByteArray Scan = segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6)) + QByteArray("\x12\x34\xFF\x00", 4);

QByteArray riff(const QByteArray &chunk, const QByteArray &body)
{
    const QByteArray inner = QByteArray("WEBP") + chunk + little16(int(body.size())) + QByteArray(2, 0) + body;
    return QByteArray("RIFF") + little16(int(inner.size())) + QByteArray(2, 0) + inner;
}

QByteArray vp8(int width, int height, const char *startCode = "\x9D\x01\x2A")
{
    return riff("VP8 ", QByteArray("\x30\x01\x00", 3) + QByteArray(startCode, 3) + little16(width) + little16(height)
                            + QByteArray(8, 0));
}

QByteArray vp8l(int width, int height)
{
    const quint32 bits = quint32(width - 1) | quint32(height - 1) << 14 | 1u << 28;
    return riff("VP8L", QByteArray(1, '\x2F') + little16(int(bits & 0xFFFF)) + little16(int(bits >> 16))
                            + QByteArray(4, 0));
}

QByteArray vp8x(int width, int height)
{
    return riff("VP8X", QByteArray("\x10\0\0\0", 4) + little24(width - 1) + little24(height - 1));
}

QByteArray markerLoop()
{
    QByteArray bytes = Soi;
    for (int i = 0; i < 20000; ++i)
        bytes += QByteArray("\xFF\xD0\xFF\xFF\xFE\x00\x02", 7);
    return bytes;
}

struct HeaderCase {
    const char *name;
    QByteArray bytes;
    Format format;
    Fault fault;
    qint64 width = 0;
    qint64 height = 0;
};

void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.name;
}

class Headers : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(Headers, GiveTheSizeOrWhyNot)
{
    const HeaderCase &c = GetParam();
    const PictureHeader::Reading r = PictureHeader::read(c.bytes);
    EXPECT_EQ(r.format, c.format);
    EXPECT_EQ(r.fault, c.fault);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
}

const QByteArray SvgProlog = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <svg width='1'> in a comment -->\n"
                             "<!DOCTYPE svg [ <!ENTITY e \"a > b\"> ]>\n<?pi x?>\n";

INSTANTIATE_TEST_SUITE_P(
    Formats, Headers,
    testing::Values(
        HeaderCase{"Png", png(40, 30), Format::Png, Fault::None, 40, 30},
        HeaderCase{"PngLarge", png(70000, 0x7FFFFFFF), Format::Png, Fault::None, 70000, 0x7FFFFFFF},
        HeaderCase{"PngCut", png(40, 30).first(20), Format::Png, Fault::Truncated},
        HeaderCase{"PngZeroWidth", png(0, 30), Format::Png, Fault::Damaged},
        HeaderCase{"PngPastTheLargest", png(0x80000000u, 30), Format::Png, Fault::Damaged},
        HeaderCase{"PngOtherChunkFirst", png(40, 30, "tEXt"), Format::Png, Fault::Damaged},
        HeaderCase{"Gif89a", gif("GIF89a", 40, 30), Format::Gif, Fault::None, 40, 30},
        HeaderCase{"Gif87a", gif("GIF87a", 65535, 1), Format::Gif, Fault::None, 65535, 1},
        HeaderCase{"GifCut", gif("GIF89a", 40, 30).first(8), Format::Gif, Fault::Truncated},
        HeaderCase{"GifZero", gif("GIF89a", 40, 0), Format::Gif, Fault::Damaged},
        HeaderCase{"JpegBaseline", Soi + Jfif + Quant + frame(0xC0, 40, 30) + Huffman + Scan, Format::Jpeg, Fault::None,
                   40, 30},
        HeaderCase{"JpegProgressive", Soi + Jfif + Quant + Huffman + frame(0xC2, 40, 30) + Scan, Format::Jpeg,
                   Fault::None, 40, 30},
        HeaderCase{"JpegLossless", Soi + frame(0xC3, 7, 9), Format::Jpeg, Fault::None, 7, 9},
        HeaderCase{"JpegFillBytes", Soi + QByteArray("\xFF\xFF\xFF", 3) + Jfif.mid(1) + frame(0xC1, 40, 30),
                   Format::Jpeg, Fault::None, 40, 30},
        HeaderCase{"JpegArithmeticTablesAreNoFrame",
                   Soi + segment(0xCC, QByteArray(4, 0)) + segment(0xC8, {}) + frame(0xC0, 40, 30), Format::Jpeg,
                   Fault::None, 40, 30},
        HeaderCase{"JpegScanBeforeFrame", Soi + Jfif + Scan + frame(0xC0, 40, 30), Format::Jpeg, Fault::Damaged},
        HeaderCase{"JpegEndBeforeFrame", Soi + Jfif + QByteArray("\xFF\xD9", 2), Format::Jpeg, Fault::Damaged},
        HeaderCase{"JpegNoMarker", Soi + Jfif + "garbage", Format::Jpeg, Fault::Damaged},
        HeaderCase{"JpegShortLength", Soi + QByteArray("\xFF\xE1\x00\x01", 4) + frame(0xC0, 40, 30), Format::Jpeg,
                   Fault::Damaged},
        HeaderCase{"JpegShortFrame", Soi + segment(0xC0, QByteArray(3, 1)), Format::Jpeg, Fault::Damaged},
        HeaderCase{"JpegZeroHeight", Soi + frame(0xC0, 40, 0), Format::Jpeg, Fault::Damaged},
        HeaderCase{"JpegCutInSegment", (Soi + Jfif + Quant).first(40), Format::Jpeg, Fault::Truncated},
        HeaderCase{"JpegCutInFrame", (Soi + frame(0xC0, 40, 30)).first(8), Format::Jpeg, Fault::Truncated},
        HeaderCase{"JpegLoopOfMarkers", markerLoop(), Format::Jpeg, Fault::Truncated},
        HeaderCase{"WebpLossy", vp8(40, 30), Format::WebP, Fault::None, 40, 30},
        HeaderCase{"WebpLossyScaleBitsIgnored", vp8(40 | 0x4000, 30 | 0x8000), Format::WebP, Fault::None, 40, 30},
        HeaderCase{"WebpLossless", vp8l(40, 30), Format::WebP, Fault::None, 40, 30},
        HeaderCase{"WebpLosslessLargest", vp8l(16384, 16384), Format::WebP, Fault::None, 16384, 16384},
        HeaderCase{"WebpExtended", vp8x(40, 30), Format::WebP, Fault::None, 40, 30},
        HeaderCase{"WebpExtendedLargest", vp8x(1 << 24, 3), Format::WebP, Fault::None, 1 << 24, 3},
        HeaderCase{"WebpBadStartCode", vp8(40, 30, "\x9D\x01\x2B"), Format::WebP, Fault::Damaged},
        HeaderCase{"WebpUnknownChunk", riff("ALPH", QByteArray(10, 0)), Format::WebP, Fault::Damaged},
        HeaderCase{"WebpCut", vp8(40, 30).first(27), Format::WebP, Fault::Truncated},
        HeaderCase{"WebpLosslessBadSignature", vp8l(40, 30).replace(20, 1, "\x2E"), Format::WebP, Fault::Damaged},
        HeaderCase{"SvgPixels", "<svg xmlns='http://www.w3.org/2000/svg' width=\"40px\" height=\"30px\"/>",
                   Format::Svg, Fault::None, 40, 30},
        HeaderCase{"SvgUnitless", "<svg height='30' width='40.4'></svg>", Format::Svg, Fault::None, 40, 30},
        HeaderCase{"SvgViewBox", "<svg viewBox=\"0 0 40 30\">", Format::Svg, Fault::None, 40, 30},
        HeaderCase{"SvgViewBoxCommas", "<svg viewBox=\"-5,-5,  40.5,29.6\">", Format::Svg, Fault::None, 41, 30},
        HeaderCase{"SvgPercentOnly", "<svg width=\"100%\" height=\"100%\">", Format::Svg, Fault::NoSize},
        HeaderCase{"SvgPercentAndViewBox", "<svg width=\"100%\" height=\"50%\" viewBox=\"0 0 40 30\">", Format::Svg,
                   Fault::None, 40, 30},
        HeaderCase{"SvgWidthAndViewBoxRatio", "<svg width=\"80\" viewBox=\"0 0 40 30\">", Format::Svg, Fault::None, 80,
                   60},
        HeaderCase{"SvgHeightAndViewBoxRatio", "<svg height=\"15\" viewBox=\"0 0 40 30\">", Format::Svg, Fault::None,
                   20, 15},
        HeaderCase{"SvgAbsoluteUnits", "<svg width=\"1in\" height=\"72pt\">", Format::Svg, Fault::None, 96, 96},
        HeaderCase{"SvgRelativeUnitOnly", "<svg width=\"3em\" height=\"2em\">", Format::Svg, Fault::NoSize},
        HeaderCase{"SvgNoSize", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>", Format::Svg, Fault::NoSize},
        HeaderCase{"SvgBadViewBox", "<svg viewBox=\"0 0 40\">", Format::Svg, Fault::NoSize},
        HeaderCase{"SvgAfterProlog", SvgProlog + "<svg width='40' height='30'>", Format::Svg, Fault::None, 40, 30},
        HeaderCase{"SvgPrefixedRoot", "<svg:svg xmlns:svg='http://www.w3.org/2000/svg' width='40' height='30'/>",
                   Format::Svg, Fault::None, 40, 30},
        HeaderCase{"SvgHuge", "<svg width='1e300' height='30'>", Format::Svg, Fault::Damaged},
        HeaderCase{"SvgCutInRoot", "<svg width='40' height='3", Format::Svg, Fault::Truncated},
        HeaderCase{"SvgCutInComment", "<!-- <svg width='40' height='30'>", Format::Svg, Fault::Truncated},
        HeaderCase{"XmlOfAnotherRoot", "<?xml version='1.0'?><html width='40' height='30'>", Format::Unknown,
                   Fault::UnknownFormat},
        HeaderCase{"Text", "width=40 height=30", Format::Unknown, Fault::UnknownFormat},
        HeaderCase{"Empty", QByteArray(), Format::Unknown, Fault::UnknownFormat},
        HeaderCase{"Garbage", QByteArray("\x00\x01\x02\xFF\xFE", 5), Format::Unknown, Fault::UnknownFormat}),
    NamedBy(CaseName::Name()));

} // namespace
