// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkAddress.h"

#include "files/FilePath.h"

#include <QStringList>

namespace LinkAddress {
namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The scheme before the first ':' when the address has one, lower case.
QString schemeOf(const QString &address)
{
    if (address.isEmpty() || !isAsciiLetter(address.front()))
        return {};
    for (qsizetype i = 1; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u':')
            return address.first(i).toLower();
        if (!isAsciiLetter(c) && !c.isDigit() && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    return {};
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString percentDecoded(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    const QByteArray bytes = FilePath::toBytes(text);
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() && hexValue(bytes[i + 1]) >= 0
            && hexValue(bytes[i + 2]) >= 0) {
            out += char(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]));
            i += 2;
        } else {
            out += bytes[i];
        }
    }
    return FilePath::fromBytes(out);
}

Parsed parse(const QString &address)
{
    Parsed parsed;
    if (address.startsWith(u"\\\\"))
        return {Kind::Absolute, {}, false, {}};
    if (address.startsWith(u"//") || address.startsWith(u"/\\") || address.startsWith(u"\\/"))
        return {Kind::Remote, {}, false, {}};
    // A drive letter: one letter, a colon, then a separator or nothing.
    if (address.size() >= 2 && isAsciiLetter(address[0]) && address[1] == u':'
        && (address.size() == 2 || address[2] == u'\\' || address[2] == u'/'))
        return {Kind::Absolute, {}, false, {}};
    const QString scheme = schemeOf(address);
    if (scheme == u"file")
        return {Kind::Absolute, {}, false, {}};
    if (scheme == u"javascript" || scheme == u"data" || scheme == u"about")
        return {Kind::Ignored, {}, false, {}};
    if (!scheme.isEmpty())
        return {Kind::Remote, {}, false, {}};
    QString rest = address;
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0) {
        parsed.hasFragment = true;
        parsed.fragment = percentDecoded(rest.sliced(hash + 1));
        rest.truncate(hash);
    }
    const qsizetype query = rest.indexOf(u'?');
    if (query >= 0)
        rest.truncate(query);
    // Browsers read a backslash in a path as a slash.
    rest.replace(u'\\', u'/');
    parsed.path = percentDecoded(rest);
    return parsed;
}

QString resolve(const QString &folder, const QString &path, const QString &root)
{
    const QString joined = path.startsWith(u'/') ? root + path : folder + u'/' + path;
    QStringList parts;
    for (const QString &part : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return u'/' + parts.join(u'/');
}

} // namespace LinkAddress
