// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What an address names, read as a browser reads it: its scheme, the path
// (percent-decoded: UTF-8, else the raw bytes kept as FilePath keeps them),
// the fragment; the query is dropped.
namespace LinkAddress {

enum class Kind {
    Local, // a path relative to the page, its BASE or the site's root
    Remote, // http:, https:, mailto:, //host ... : not checked
    Absolute, // file:, C:\, \\server: broken on the server
    Ignored, // javascript:, data:, about:
};

struct Parsed {
    Kind kind = Kind::Local;
    // Local: the path with '/' separators, empty for the page itself.
    QString path;
    bool hasFragment = false;
    QString fragment;
};

Parsed parse(const QString &address);

// Bytes of %XX sequences decoded (a '%' without two hex digits stays);
// UTF-8 becomes its characters, other bytes FilePath's stray byte marks.
QString percentDecoded(const QString &text);

// path resolved against folder (an absolute folder), or against root when
// path begins with '/'; "." and ".." are taken out, never above "/". The
// result has no trailing '/' except for "/" itself.
QString resolve(const QString &folder, const QString &path, const QString &root);

} // namespace LinkAddress
