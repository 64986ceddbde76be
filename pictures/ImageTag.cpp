// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ImageTag.h"

#include "html/HtmlLexer.h"

#include <algorithm>
#include <vector>

namespace ImageTag {
namespace {

using HtmlLexer::Span;

struct Attribute {
    int nameStart = 0;
    int nameEnd = 0;
    // -1 when the attribute has no value; a quoted value keeps its quotes.
    int valueStart = -1;
    int valueEnd = -1;
};

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == ':'
        || u == '_' || u == '.';
}

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

std::vector<Span> spansOf(QStringView text)
{
    std::vector<Span> spans;
    HtmlLexer::scanLine(text, HtmlLexer::TextState, &spans);
    return spans;
}

// The name of the tag that starts at '<' in text.
QStringView tagName(QStringView text, int at)
{
    int k = at + 1;
    while (k < text.size() && isNameChar(text[k]))
        ++k;
    return text.sliced(at + 1, k - at - 1);
}

// The attributes of one tag's text, from its name and value spans; a quoted
// string that follows no '=' belongs to no attribute.
QList<Attribute> attributesOf(QStringView tag)
{
    QList<Attribute> found;
    for (const Span &span : spansOf(tag)) {
        if (span.kind == HtmlLexer::AttributeName) {
            found.append({span.start, span.start + span.length});
        } else if (span.kind == HtmlLexer::AttributeValue && !found.isEmpty() && found.last().valueStart < 0
                   && tag.sliced(found.last().nameEnd, span.start - found.last().nameEnd).trimmed() == u"=") {
            found.last().valueStart = span.start;
            found.last().valueEnd = span.start + span.length;
        }
    }
    return found;
}

bool named(QStringView tag, const Attribute &a, QStringView name)
{
    return tag.sliced(a.nameStart, a.nameEnd - a.nameStart).compare(name, Qt::CaseInsensitive) == 0;
}

QString unquoted(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2).toString();
    if (!value.isEmpty() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1).toString();
    return value.toString();
}

// The character a reference names: the five of XML and numeric ones.
std::optional<char32_t> referenced(QStringView name)
{
    static const std::pair<const char16_t *, char32_t> Named[] = {
        {u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''}};
    for (const auto &[text, c] : Named) {
        if (name.compare(QStringView(text), Qt::CaseInsensitive) == 0)
            return c;
    }
    if (name.size() < 2 || name[0] != u'#')
        return std::nullopt;
    const bool hex = name[1] == u'x' || name[1] == u'X';
    bool ok = false;
    const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return char32_t(code);
}

QString decoded(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const int semicolon = value[i] == u'&' ? int(value.indexOf(u';', i + 1)) : -1;
        const auto c = semicolon > i + 1 && semicolon - i <= 12
            ? referenced(QStringView(value).sliced(i + 1, semicolon - i - 1))
            : std::nullopt;
        if (!c) {
            out.append(value[i]);
            continue;
        }
        const char32_t code = *c;
        out.append(QString::fromUcs4(&code, 1));
        i = semicolon;
    }
    return out;
}

// A name in the case of the tag's own name.
QString inCaseOf(QStringView tagName, const char *upper)
{
    const QString name = QString::fromLatin1(upper);
    if (tagName == tagName.toString().toUpper())
        return name;
    const QString lower = name.toLower();
    if (tagName == tagName.toString().toLower())
        return lower;
    return lower.left(1).toUpper() + lower.mid(1);
}

QString quoted(qint64 value)
{
    return QLatin1Char('"') + QString::number(value) + QLatin1Char('"');
}

// Where an attribute missing from the tag goes: after SRC's value, else
// after the last character before the closing '>' or "/>".
int additionPlace(QStringView tag, const QList<Attribute> &attributes)
{
    for (const Attribute &a : attributes) {
        if (named(tag, a, u"src"))
            return a.valueEnd >= 0 ? a.valueEnd : a.nameEnd;
    }
    int end = int(tag.size());
    if (tag.endsWith(u"/>"))
        end -= 2;
    else if (tag.endsWith(u'>'))
        end -= 1;
    while (end > 0 && tag[end - 1].isSpace())
        --end;
    // An unquoted value may take in the '/' of "/>".
    for (const Attribute &a : attributes)
        end = qMax(end, qMax(a.nameEnd, a.valueEnd));
    return end;
}

} // namespace

std::optional<Tag> around(QStringView text, int caret)
{
    std::optional<Tag> touching;
    int open = -1; // the start of the IMG tag being read, or -1
    for (const Span &span : spansOf(text)) {
        if (span.kind != HtmlLexer::Tag)
            continue;
        if (span.start > caret && open < 0)
            break;
        for (int i = span.start; i < span.start + span.length; ++i) {
            if (text[i] == u'<') {
                const bool starts = i + 1 < text.size() && isLetter(text[i + 1]);
                open = starts && tagName(text, i).compare(u"img", Qt::CaseInsensitive) == 0 ? i : -1;
            } else if (text[i] == u'>' && open >= 0) {
                const Tag tag{open, i + 1};
                open = -1;
                if (tag.start < caret && caret < tag.end)
                    return tag;
                if (caret == tag.end || (caret == tag.start && !touching))
                    touching = tag;
                if (tag.start > caret)
                    return touching;
            }
        }
    }
    return touching;
}

std::optional<QString> source(QStringView tag)
{
    for (const Attribute &a : attributesOf(tag)) {
        if (!named(tag, a, u"src"))
            continue;
        if (a.valueStart < 0)
            return std::nullopt;
        return decoded(unquoted(tag.sliced(a.valueStart, a.valueEnd - a.valueStart)));
    }
    return std::nullopt;
}

QList<Edit> sizeEdits(QStringView tag, qint64 width, qint64 height)
{
    const QList<Attribute> attributes = attributesOf(tag);
    const QStringView name = tagName(tag, 0);
    const std::pair<const char *, qint64> wanted[] = {{"WIDTH", width}, {"HEIGHT", height}};
    QList<Edit> edits;
    QString added;
    for (const auto &[upper, value] : wanted) {
        bool present = false;
        for (const Attribute &a : attributes) {
            if (!named(tag, a, QString::fromLatin1(upper)))
                continue;
            present = true;
            if (a.valueStart < 0)
                edits.append({a.nameEnd, 0, QLatin1Char('=') + quoted(value)});
            else
                edits.append({a.valueStart, a.valueEnd - a.valueStart, quoted(value)});
        }
        if (!present)
            added += QLatin1Char(' ') + inCaseOf(name, upper) + QLatin1Char('=') + quoted(value);
    }
    if (!added.isEmpty())
        edits.append({additionPlace(tag, attributes), 0, added});
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at < b.at; });
    return edits;
}

QString applied(QStringView text, const QList<Edit> &edits)
{
    QString out;
    int from = 0;
    for (const Edit &e : edits) {
        out += text.sliced(from, e.at - from);
        out += e.added;
        from = e.at + e.removed;
    }
    out += text.sliced(from);
    return out;
}

int movedCaret(int offset, const QList<Edit> &edits)
{
    int shift = 0;
    for (const Edit &e : edits) {
        if (e.at + e.removed <= offset)
            shift += int(e.added.size()) - e.removed;
        else if (e.at < offset)
            return e.at + shift + int(e.added.size());
    }
    return offset + shift;
}

} // namespace ImageTag
