// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureSource.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

using Cause = PictureError::Cause;

PictureError failed(Cause cause, const QString &detail)
{
    return PictureError{cause, {}, detail};
}

// The address without its query and fragment.
QString withoutQuery(const QString &address)
{
    const qsizetype cut = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return cut < 0 ? address : address.left(cut);
}

QString percentDecoded(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

} // namespace

FileResult<QString, PictureError> PictureSource::path(const QString &src, const QString &documentPath)
{
    const QString address = src.trimmed();
    if (address.isEmpty())
        return failed(Cause::NoSource, {});
    static const QRegularExpression Scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch scheme = Scheme.match(address);
    QString local;
    if (scheme.hasMatch()) {
        if (scheme.captured(1).compare(u"file", Qt::CaseInsensitive) != 0)
            return failed(Cause::Remote, address);
        const QUrl url(address);
        const QString host = url.host();
        if (!url.isValid() || (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0))
            return failed(Cause::Remote, address);
        local = url.path(QUrl::FullyDecoded);
    } else if (address.startsWith(u"//")) {
        return failed(Cause::Remote, address);
    } else {
        local = percentDecoded(withoutQuery(address));
    }
    if (local.isEmpty())
        return failed(Cause::NoSource, {});
    if (QDir::isAbsolutePath(local))
        return QDir::cleanPath(local);
    if (documentPath.isEmpty())
        return failed(Cause::Untitled, address);
    return QDir::cleanPath(QFileInfo(documentPath).absoluteDir().filePath(local));
}
