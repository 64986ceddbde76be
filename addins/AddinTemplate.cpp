// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinTemplate.h"

#include "addins/AddinLines.h"

namespace AddinTemplate {

QByteArray parse(QByteArrayView bytes)
{
    QByteArray text;
    AddinLines lines(bytes);
    QByteArrayView line;
    while (lines.next(line)) {
        // A line break goes in front of a line only once there is text.
        if (!text.isEmpty())
            text += "\r\n";
        text += line;
    }
    return text;
}

} // namespace AddinTemplate
