// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/PathForm.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// "http:", "mailto:", "file:" and the like.
bool hasScheme(const QString &text)
{
    // The "+" asks for two characters or more before the colon, so the drive letter in "C:/a.png"
    // is not taken for a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool namesNoFile(const QString &text)
{
    return text.trimmed().isEmpty() || hasScheme(text) || text.startsWith(QLatin1Char('#'))
           || text.startsWith(QLatin1Char('?'));
}

} // namespace

QString PathForm::relative(const QString &path, const QString &folder)
{
    if (namesNoFile(path) || !QDir::isAbsolutePath(path))
        return path;
    // On Windows a path on another drive than folder has no relative form and stays absolute.
    return QDir::fromNativeSeparators(QDir(folder).relativeFilePath(path));
}

QString PathForm::absolute(const QString &path, const QString &folder)
{
    if (namesNoFile(path) || QDir::isAbsolutePath(path))
        return path;
    // With folder "/w/site", "../b.html" becomes "/w/site/../b.html" and then "/w/b.html".
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}
