// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names as the system holds them: bytes. A name that is not valid UTF-8
// keeps each stray byte as a character of its own (U+DC80 to U+DCFF), so the
// name travels through the program's strings and comes back as the same
// bytes; Qt's own conversion would turn those bytes into U+FFFD for good.
namespace FilePath {

QString fromBytes(const QByteArray &bytes);
QByteArray toBytes(const QString &path);
// The path for showing: each stray byte as U+FFFD.
QString shown(const QString &path);
// The folder part of an absolute or relative path ("." for a bare name).
QString folderOf(const QString &path);
QByteArray folderOf(const QByteArray &path);
// An absolute path, made against the working folder; no link is followed.
QString absolute(const QString &path);
// A path as Qt's own widgets give it (the file chooser lists names through
// QFile::decodeName): a last name whose stray bytes became U+FFFD is found
// again among its folder's names when just one of them reads so.
QString fromQtName(const QString &path);

} // namespace FilePath
