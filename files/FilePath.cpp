// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FilePath.h"

#include <QFile>

#include <dirent.h>
#include <unistd.h>

#include <climits>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at bytes[i], or 0.
int sequenceLength(const unsigned char *s, qsizetype left)
{
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    char32_t value = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        value = c & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (s[k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are stray bytes.
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
        return 0;
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return length;
}

} // namespace

QString FilePath::fromBytes(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const int length = sequenceLength(s + i, n - i);
        if (length == 0) {
            out += QChar(char16_t(EscapeBase + s[i]));
            ++i;
        } else {
            out += QString::fromUtf8(reinterpret_cast<const char *>(s + i), length);
            i += length;
        }
    }
    return out;
}

QByteArray FilePath::toBytes(const QString &path)
{
    QByteArray out;
    out.reserve(path.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A stray byte stands alone; a real low surrogate follows a high one.
        const bool escaped = c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF
                             && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!escaped)
            continue;
        out += QStringView(path).sliced(from, i - from).toUtf8();
        out += char(c - EscapeBase);
        from = i + 1;
    }
    out += QStringView(path).sliced(from).toUtf8();
    return out;
}

QString FilePath::shown(const QString &path)
{
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        if (c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF && (i == 0 || !out.at(i - 1).isHighSurrogate()))
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

QString FilePath::folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.first(slash);
}

QByteArray FilePath::folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.first(slash);
}

QString FilePath::absolute(const QString &path)
{
    if (path.startsWith(u'/') || path.isEmpty())
        return path;
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here))
        return path;
    QString base = fromBytes(QByteArray(here));
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + path;
}

QString FilePath::fromQtName(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return path;
    const QString folder = folderOf(path);
    const QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    const QByteArray folderBytes = toBytes(folder);
    DIR *dir = ::opendir(folderBytes.constData());
    if (!dir)
        return path;
    QByteArray found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) == name) {
            found = entryName;
            ++matches;
        }
    }
    ::closedir(dir);
    if (matches != 1)
        return path;
    return fromBytes(folderBytes + (folderBytes.endsWith('/') ? "" : "/") + found);
}
