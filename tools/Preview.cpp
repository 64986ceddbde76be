// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Preview.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

bool isSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Where the text after the first <HEAD> tag starts (its attributes allowed),
// or -1; ASCII letter case ignored, so "<header>" is not taken for it.
qsizetype afterHeadTag(const QByteArray &page)
{
    static const QByteArray head("<head");
    for (qsizetype at = page.indexOf('<'); at >= 0; at = page.indexOf('<', at + 1)) {
        if (at + head.size() >= page.size())
            return -1;
        if (page.mid(at, head.size()).toLower() != head)
            continue;
        const char next = page.at(at + head.size());
        if (next != '>' && !isSpaceByte(next))
            continue;
        const qsizetype end = page.indexOf('>', at + head.size());
        return end < 0 ? -1 : end + 1;
    }
    return -1;
}

} // namespace

Preview::Preview() = default;
Preview::~Preview() = default;

QByteArray Preview::withBase(const QByteArray &page, const QString &documentPath)
{
    if (documentPath.isEmpty())
        return page;
    // The address is percent-encoded, so it reads the same in any charset.
    const QString folder = QFileInfo(documentPath).absolutePath();
    const QByteArray url = QUrl::fromLocalFile(folder.endsWith(u'/') ? folder : folder + u'/').toEncoded();
    const QByteArray base = "<BASE href=\"" + url + "\">";
    QByteArray result = page;
    const qsizetype at = afterHeadTag(page);
    result.insert(at < 0 ? 0 : at, base);
    return result;
}

FileResult<QString, PreviewError> Preview::write(const QByteArray &page, const QString &documentPath)
{
    if (!m_folder) {
        // QTemporaryDir makes the folder readable by its owner only.
        m_folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("veltrane-podglad-XXXXXX")));
    }
    if (!m_folder->isValid()) {
        const QString error = m_folder->errorString();
        m_folder.reset();
        return PreviewError{PreviewError::Cause::Folder, error};
    }
    // A new name each time, so that a browser never shows an older copy.
    const QString name = QStringLiteral("podglad-%1.html").arg(++m_written);
    QSaveFile file(m_folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return PreviewError{PreviewError::Cause::Write, file.errorString()};
    const QByteArray bytes = withBase(page, documentPath);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return PreviewError{PreviewError::Cause::Write, file.errorString()};
    return file.fileName();
}

bool Preview::open(const QString &file)
{
    const QUrl url = QUrl::fromLocalFile(file);
    const QString browsers = qEnvironmentVariable("BROWSER");
    if (browsers.isEmpty())
        return QDesktopServices::openUrl(url);
    const QString address = QString::fromLatin1(url.toEncoded());
    for (const QString &command : browsers.split(u':', Qt::SkipEmptyParts)) {
        QStringList arguments = QProcess::splitCommand(command);
        if (arguments.isEmpty())
            continue;
        const QString program = arguments.takeFirst();
        bool placed = false;
        for (QString &argument : arguments) {
            if (argument.contains(QLatin1String("%s"))) {
                argument.replace(QLatin1String("%s"), address);
                placed = true;
            }
        }
        if (!placed)
            arguments << address;
        if (QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}
