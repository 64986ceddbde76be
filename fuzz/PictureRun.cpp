// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureRun.h"

#include "pictures/ImageTag.h"
#include "pictures/PictureHeader.h"

namespace {

constexpr qint64 Largest = 0x7FFFFFFF;

QString headerFault(QByteArrayView bytes)
{
    const PictureHeader::Reading r = PictureHeader::read(bytes);
    if (r.ok() && (r.width < 1 || r.height < 1 || r.width > Largest || r.height > Largest))
        return QStringLiteral("a size out of bounds: %1 x %2").arg(r.width).arg(r.height);
    if (!r.ok() && (r.width != 0 || r.height != 0))
        return QStringLiteral("a size with a fault");
    return {};
}

QString tagFault(QByteArrayView bytes)
{
    const QString text = QString::fromLatin1(bytes);
    const int caret = bytes.isEmpty() ? 0 : int(quint8(bytes[0])) % int(text.size() + 1);
    const auto tag = ImageTag::around(text, caret);
    if (!tag)
        return {};
    if (tag->start > caret || caret > tag->end || tag->end > text.size())
        return QStringLiteral("a tag [%1, %2) that does not hold the caret %3").arg(tag->start).arg(tag->end).arg(caret);
    const QStringView tagText = QStringView(text).sliced(tag->start, tag->end - tag->start);
    ImageTag::source(tagText);
    const QList<ImageTag::Edit> edits = ImageTag::sizeEdits(tagText, 40, 30);
    int from = 0;
    for (const ImageTag::Edit &e : edits) {
        if (e.at < from || e.removed < 0 || e.at + e.removed > tagText.size())
            return QStringLiteral("an edit at %1 that overlaps or leaves the tag").arg(e.at);
        from = e.at + e.removed;
    }
    const QString rewritten = ImageTag::applied(tagText, edits);
    if (!rewritten.contains(u"\"40\"") || !rewritten.contains(u"\"30\""))
        return QStringLiteral("a size that was not written");
    return {};
}

} // namespace

QString PictureRun::fault(QByteArrayView bytes)
{
    const QString header = headerFault(bytes);
    return header.isEmpty() ? tagFault(bytes) : header;
}
