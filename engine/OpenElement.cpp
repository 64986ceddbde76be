// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OpenElement.h"

#include <QList>

#include <array>

namespace OpenElement {
namespace {

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
           || u == ':' || u == '_' || u == '.';
}

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A tag read back from its '>'.
struct Tag {
    int start = -1; // its '<'
    bool closing = false;
    bool selfClosed = false;
    QStringView name;
};

// The '<' that opens the tag ending at gt, skipping quoted attribute values
// as well as a backwards reader can: a quote pairs with the one before it.
int tagStart(QStringView text, int gt)
{
    int i = gt - 1;
    while (i >= 0) {
        const QChar c = text[i];
        if (c == u'<')
            return i;
        if (c == u'"' || c == u'\'') {
            const int open = int(text.lastIndexOf(c, i - 1));
            if (open < 0)
                return -1;
            i = open - 1;
            continue;
        }
        if (c == u'>')
            return -2; // a '>' with no tag of its own: plain text
        --i;
    }
    return -1;
}

Tag readTag(QStringView text, int lt, int gt)
{
    Tag tag;
    tag.start = lt;
    int k = lt + 1;
    if (k < gt && text[k] == u'/') {
        tag.closing = true;
        ++k;
    }
    const int nameStart = k;
    if (k >= gt || !isLetter(text[k]))
        return tag;
    while (k < gt && isNameChar(text[k]))
        ++k;
    tag.name = text.mid(nameStart, k - nameStart);
    tag.selfClosed = text[gt - 1] == u'/';
    return tag;
}

} // namespace

bool isVoid(QStringView name)
{
    static const std::array<QStringView, 22> voids = {
        u"area", u"base", u"basefont", u"bgsound", u"br", u"col", u"embed", u"frame",
        u"hr", u"img", u"input", u"isindex", u"keygen", u"link", u"meta", u"nextid",
        u"param", u"source", u"spacer", u"track", u"wbr", u"image",
    };
    for (QStringView v : voids)
        if (same(name, v))
            return true;
    return false;
}

Result innermost(QStringView text, bool fromStart)
{
    const Result needMore{fromStart ? Result::NothingOpen : Result::NeedMore, {}};
    // The end tags read so far whose start tags are still to come.
    QList<QStringView> closed;
    int i = int(text.size()) - 1;

    // The end may stand inside a comment, or inside a tag being written.
    const int lastGt = int(text.lastIndexOf(u'>'));
    const int lastComment = int(text.lastIndexOf(u"<!--"));
    if (lastComment >= 0 && text.indexOf(u"-->", lastComment + 4) < 0)
        i = lastComment - 1;
    else if (const int lastLt = int(text.lastIndexOf(u'<')); lastLt > lastGt)
        i = lastLt - 1;

    // The end inside SCRIPT or STYLE content: that element is the open one.
    for (QStringView raw : {QStringView(u"script"), QStringView(u"style")}) {
        const QString opening = QLatin1String("<") + raw.toString();
        const QString closing = QLatin1String("</") + raw.toString();
        const int open = int(text.lastIndexOf(opening, -1, Qt::CaseInsensitive));
        if (open < 0 || open + opening.size() >= text.size() || isNameChar(text[open + opening.size()]))
            continue;
        const int gt = int(text.indexOf(u'>', open));
        if (gt >= 0 && int(text.lastIndexOf(closing, -1, Qt::CaseInsensitive)) < open)
            return {Result::Found, text.mid(open + 1, raw.size()).toString()};
    }

    while (i >= 0) {
        const int gt = int(text.lastIndexOf(u'>', i));
        if (gt < 0)
            return needMore;
        if (gt >= 2 && text[gt - 1] == u'-' && text[gt - 2] == u'-') {
            const int open = int(text.lastIndexOf(u"<!--", gt - 2));
            if (open >= 0) {
                i = open - 1;
                continue;
            }
            if (!fromStart)
                return needMore;
        }
        const int lt = tagStart(text, gt);
        if (lt == -2) {
            i = gt - 1;
            continue;
        }
        if (lt < 0) {
            if (!fromStart)
                return needMore;
            i = gt - 1;
            continue;
        }
        const Tag tag = readTag(text, lt, gt);
        i = lt - 1;
        if (tag.name.isEmpty())
            continue; // a declaration, a stray '<'
        if (tag.closing) {
            // Raw text is skipped whole: its start tag is the one before.
            if (same(tag.name, u"script") || same(tag.name, u"style")) {
                const QString opening = QLatin1Char('<') + tag.name.toString();
                // A negative start would search the whole text again.
                const int open = lt > 0 ? int(text.lastIndexOf(opening, lt - 1, Qt::CaseInsensitive)) : -1;
                if (open < 0)
                    return needMore;
                i = open - 1;
                continue;
            }
            closed.append(tag.name);
            continue;
        }
        if (tag.selfClosed || isVoid(tag.name))
            continue;
        if (closed.isEmpty())
            return {Result::Found, tag.name.toString()};
        if (same(closed.last(), tag.name)) {
            closed.removeLast();
            continue;
        }
        // An element whose end tag was left out inside one that was closed
        // (an LI before </UL>) is closed with it; one that an end tag
        // further out names is closed there.
        for (qsizetype k = closed.size() - 1; k >= 0; --k) {
            if (same(closed[k], tag.name)) {
                closed.resize(k);
                break;
            }
        }
    }
    return needMore;
}

} // namespace OpenElement
