// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageMarkup.h"

namespace {

// Builds the template texts by joining pieces. Attribute helpers return either nothing or text
// with its own leading blank, so their results can be chained without separators. Both frameset
// pages share framesetOpening, which leaves the tag open, and frameLines, then add their own
// NOFRAMES part. A finished page has no line break after "</HTML>", so text that follows it
// continues on that line.
const QString CrLf = QStringLiteral("\r\n");
// InsertAtDocumentStart leaves the caret on the empty line here, which works only while "<HEAD>"
// ends its line and that line comes next.
const QString PageHead = QStringLiteral("<HTML>\r\n  <HEAD>\r\n\r\n  </HEAD>\r\n\r\n");

// name="value" when value is not empty.
QString quoted(const char *name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

// name=value, without quotes, when value is not empty.
QString bare(const char *name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

// Adds no blank itself, so the text passed in must begin with one.
QString flag(bool set, const char *text)
{
    return set ? QLatin1String(text) : QString();
}

// The FRAMESET tag up to its closing: the arrangement, then the general
// frame parameters. A ticked arrangement writes its value even when empty.
QString framesetOpening(const PageMarkup::FramesetFields &f)
{
    // The page head is already included, so callers must not add it again. Columns "20%,80%" with
    // border "0" give '<FRAMESET cols="20%,80%" border=0' after the head.
    QString tag = PageHead + QStringLiteral("  <FRAMESET");
    if (f.cols)
        tag += QStringLiteral(" cols=\"") + f.colsValue + QLatin1Char('"');
    if (f.rows)
        tag += QStringLiteral(" rows=\"") + f.rowsValue + QLatin1Char('"');
    // Only an empty text drops an attribute; "0" is a value and is written.
    tag += bare("border", f.border) + bare("borderColor", f.borderColor)
           + flag(f.noBorder, " frameBorder=0");
    return tag;
}

QString frameLines(const QList<PageMarkup::FrameRow> &frames)
{
    QString lines;
    // The src attribute is written even when empty, while an empty name is left out. The row's
    // attributes are appended directly because they bring their own leading blank.
    for (const PageMarkup::FrameRow &row : frames)
        lines += QStringLiteral("    <FRAME src=\"") + row.source + QLatin1Char('"')
                 + quoted("name", row.name) + row.attributes + QLatin1Char('>') + CrLf;
    return lines;
}

} // namespace

QString PageMarkup::BodyStartTag(const BodyFields &f)
{
    // With no field filled and the flag off the result is just "  <BODY>".
    return QStringLiteral("  <BODY") + quoted("bgColor", f.bgColor)
           + quoted("background", f.background) + quoted("text", f.text) + quoted("link", f.link)
           + quoted("alink", f.alink) + quoted("vlink", f.vlink)
           + quoted("leftMargin", f.leftMargin) + quoted("rightMargin", f.rightMargin)
           + quoted("topMargin", f.topMargin) + flag(f.noScrollBar, " scroll=\"no\"")
           + QLatin1Char('>');
}

QString PageMarkup::frameAttributeText(const FrameFields &f)
{
    // The flags do not suppress other fields: a border width and frameBorder=0 can stand in the
    // same tag.
    return quoted("marginWidth", f.marginWidth) + quoted("marginHeight", f.marginHeight)
           + quoted("scrolling", f.scrolling) + flag(f.noResize, " noresize")
           + bare("border", f.border) + bare("borderColor", f.borderColor)
           + flag(f.noBorder, " frameBorder=0");
}

QString PageMarkup::plainPage(const QString &bodyStartTag)
{
    // The body tag comes without a line break, so the first break ends its line and the second
    // makes the empty line for the content.
    return PageHead + bodyStartTag + CrLf + CrLf + QStringLiteral("  </BODY>\r\n</HTML>");
}

QString PageMarkup::framesetPage(const FramesetFields &f)
{
    return framesetOpening(f) + QLatin1Char('>') + CrLf + frameLines(f.frames)
           + QStringLiteral("  </FRAMESET>\r\n  <NOFRAMES>\r\n\r\n  </NOFRAMES>\r\n</HTML>");
}

QString PageMarkup::framesetPageWithBody(const FramesetFields &f, const QString &bodyStartTag)
{
    // The body tag brings its own indentation, so it is placed directly after the line break of
    // the NOFRAMES tag.
    return framesetOpening(f) + QStringLiteral(" >") + CrLf + frameLines(f.frames)
           + QStringLiteral("  </FRAMESET>\r\n  <NOFRAMES>\r\n") + bodyStartTag + CrLf + CrLf
           + QStringLiteral("  </BODY>\r\n  </NOFRAMES>\r\n</HTML>");
}
