// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDescriptor.h"

#include "addins/AddinLines.h"

// Reads the three lines of an add-in descriptor through AddinLines and derives its menu text and
// file name. Only the caption is decoded here; both file names stay raw bytes for the loader to
// decode.
QString AddinDescriptor::menuCaption() const
{
    return hasDialog() ? caption + QStringLiteral("...") : caption;
}

AddinDescriptor AddinDescriptor::parse(QByteArrayView bytes)
{
    AddinDescriptor d;
    AddinLines lines(bytes);
    QByteArrayView line;
    if (lines.next(line))
        d.caption = AddinCodePage.decode(line);
    // Without a second line dialogFile stays empty, which still counts as having a dialog, since
    // only "null" means none.
    if (lines.next(line))
        d.dialogFile = line.toByteArray();
    if (lines.next(line))
        d.templateFile = line.toByteArray();
    return d;
}

QString AddinDescriptor::fileName(int n)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString name = QStringLiteral("add00.hep");
    // For n = 26 the digits are 26 >> 4 = 1 and 26 & 15 = 10, giving add1A.hep.
    name[3] = QChar(digits[(n >> 4) & 15]);
    name[4] = QChar(digits[n & 15]);
    return name;
}
