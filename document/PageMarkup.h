// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The markup of the page and frameset templates, built from the dialogs'
// field texts, which go in verbatim.
namespace PageMarkup {

// The body options dialog's fields.
struct BodyFields {
    QString bgColor;
    QString background;
    QString text;
    QString link;
    QString alink;
    QString vlink;
    QString leftMargin;
    QString rightMargin;
    QString topMargin;
    bool noScrollBar = false;
};

// The new frame dialog's fields.
struct FrameFields {
    QString marginWidth;
    QString marginHeight;
    QString scrolling;
    bool noResize = false;
    QString border;
    QString borderColor;
    bool noBorder = false;
};

// One row of the frame list.
struct FrameRow {
    QString source;
    QString name;
    QString attributes;
};

// The frames dialog's arrangement, general parameters and frame rows.
struct FramesetFields {
    bool cols = true;
    QString colsValue;
    bool rows = false;
    QString rowsValue;
    QString border;
    QString borderColor;
    bool noBorder = false;
    QList<FrameRow> frames;
};

// "  <BODY" with the attributes of the filled fields, then ">".
QString BodyStartTag(const BodyFields &fields);
// The attributes of a frame row, each beginning with a blank.
QString frameAttributeText(const FrameFields &fields);
// "<HTML>" ... "</HTML>": an empty head and the body tag, nine lines.
QString plainPage(const QString &bodyStartTag);
// A frameset page with an empty NOFRAMES part.
QString framesetPage(const FramesetFields &fields);
// A frameset page whose NOFRAMES part holds a body; its FRAMESET tag ends
// in " >".
QString framesetPageWithBody(const FramesetFields &fields, const QString &bodyStartTag);

} // namespace PageMarkup
