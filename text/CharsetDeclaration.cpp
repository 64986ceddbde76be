// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CharsetDeclaration.h"

#include "text/AsciiCase.h"

#include <QStringList>

#include <array>
#include <string_view>
#include <utility>

namespace {

using Set = CodePage::Set;

struct Label {
    std::u16string_view name;
    Set set;
};

// The names browsers take for the sets the editor holds. A META that names
// UTF-16 means UTF-8: the bytes it was read from were not UTF-16.
constexpr std::array<Label, 27> Labels = {{
    {u"unicode-1-1-utf-8", Set::Utf8}, {u"unicode11utf8", Set::Utf8}, {u"unicode20utf8", Set::Utf8},
    {u"utf-8", Set::Utf8}, {u"utf8", Set::Utf8}, {u"x-unicode20utf8", Set::Utf8},
    {u"csunicode", Set::Utf8}, {u"iso-10646-ucs-2", Set::Utf8}, {u"ucs-2", Set::Utf8},
    {u"unicode", Set::Utf8}, {u"unicodefeff", Set::Utf8}, {u"unicodefffe", Set::Utf8},
    {u"utf-16", Set::Utf8}, {u"utf-16be", Set::Utf8}, {u"utf-16le", Set::Utf8},
    {u"csisolatin2", Set::Iso8859_2}, {u"iso-8859-2", Set::Iso8859_2}, {u"iso-ir-101", Set::Iso8859_2},
    {u"iso8859-2", Set::Iso8859_2}, {u"iso88592", Set::Iso8859_2}, {u"iso_8859-2", Set::Iso8859_2},
    {u"iso_8859-2:1987", Set::Iso8859_2}, {u"l2", Set::Iso8859_2}, {u"latin2", Set::Iso8859_2},
    {u"cp1250", Set::Windows1250}, {u"windows-1250", Set::Windows1250}, {u"x-cp1250", Set::Windows1250},
}};

// Elements whose content is not read for tags: a declaration written there
// is an example or a script's text, not the page's own.
constexpr std::array<QLatin1StringView, 6> SkippedElements = {
    QLatin1StringView("script"), QLatin1StringView("style"), QLatin1StringView("pre"),
    QLatin1StringView("textarea"), QLatin1StringView("title"), QLatin1StringView("xmp"),
};

constexpr bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

constexpr bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The scanned text, bytes or editor characters, one unit each.
struct Units {
    QByteArrayView bytes;
    QStringView text;
    bool isText = false;

    qsizetype size() const { return isText ? text.size() : bytes.size(); }
    char16_t operator[](qsizetype i) const { return isText ? text[i].unicode() : char16_t(uchar(bytes[i])); }
};

struct Attribute {
    QString name;
    QString value; // ASCII letters lowered, as a browser reads it
    qsizetype valueAt = -1;
};

// The prescan of a page's first bytes, as the HTML standard describes it,
// with the XML declaration and the skipped elements added.
class Prescan
{
public:
    explicit Prescan(Units units)
        : u(units)
    {
    }

    std::optional<CharsetDeclaration::Found> run()
    {
        if (startsWith(0, "<?xml") && 5 < u.size() && isBlank(u[5])) {
            p = 5;
            xmlDeclaration();
        }
        while (p < u.size() && !held()) {
            if (!step())
                break;
        }
        return held() ? held() : first;
    }

private:
    const std::optional<CharsetDeclaration::Found> &held() const { return m_held; }

    bool startsWith(qsizetype at, const char *word) const
    {
        const QLatin1StringView w(word);
        if (at + w.size() > u.size())
            return false;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (AsciiCase::lower(u[at + i]) != char16_t(uchar(w[i].toLatin1())))
                return false;
        }
        return true;
    }

    qsizetype indexOf(const char *word, qsizetype from) const
    {
        for (qsizetype at = from; at < u.size(); ++at) {
            if (startsWith(at, word))
                return at;
        }
        return -1;
    }

    // One place of the scan; false when the scan ends there.
    bool step()
    {
        if (startsWith(p, "<!--")) {
            const qsizetype end = indexOf("-->", p + 2);
            if (end < 0)
                return false;
            p = end + 3;
            return true;
        }
        if (startsWith(p, "<meta") && p + 5 < u.size() && (isBlank(u[p + 5]) || u[p + 5] == u'/')) {
            p += 5;
            return meta();
        }
        const bool endTag = p + 1 < u.size() && u[p] == u'<' && u[p + 1] == u'/';
        const qsizetype nameAt = p + (endTag ? 2 : 1);
        if (u[p] == u'<' && nameAt < u.size() && isAsciiLetter(u[nameAt]))
            return tag(nameAt, endTag);
        if (startsWith(p, "<!") || startsWith(p, "</") || startsWith(p, "<?")) {
            while (p < u.size() && u[p] != u'>')
                ++p;
            if (p >= u.size())
                return false;
        }
        ++p;
        return true;
    }

    // A tag other than META: its attributes are passed over; the content of
    // a skipped element too.
    bool tag(qsizetype nameAt, bool endTag)
    {
        p = nameAt;
        QString name;
        while (p < u.size() && !isBlank(u[p]) && u[p] != u'>')
            name += QChar(AsciiCase::lower(u[p++]));
        if (p >= u.size())
            return false;
        Attribute a;
        while (attribute(a)) {
        }
        if (p >= u.size())
            return false;
        ++p; // the ">"
        if (endTag)
            return true;
        for (const QLatin1StringView skipped : SkippedElements) {
            if (name != skipped)
                continue;
            const QByteArray end = "</" + QByteArray(skipped.data(), skipped.size());
            const qsizetype at = indexOf(end.constData(), p);
            if (at < 0)
                return false;
            p = at;
        }
        return true;
    }

    bool meta()
    {
        QStringList seen;
        bool gotPragma = false;
        std::optional<bool> needPragma;
        std::optional<std::pair<qsizetype, qsizetype>> charset; // where the name stands
        Attribute a;
        while (attribute(a)) {
            if (seen.contains(a.name))
                continue;
            seen << a.name;
            if (a.name == u"http-equiv") {
                gotPragma = gotPragma || a.value == u"content-type";
            } else if (a.name == u"content" && !charset) {
                if (const auto inContent = fromContent(a.value)) {
                    charset = {{a.valueAt + inContent->first, inContent->second}};
                    needPragma = true;
                }
            } else if (a.name == u"charset") {
                charset = {{a.valueAt, a.value.size()}};
                needPragma = false;
            }
        }
        if (p >= u.size())
            return false;
        ++p;
        if (needPragma && (!*needPragma || gotPragma) && charset)
            note(charset->first, charset->second);
        return true;
    }

    void xmlDeclaration()
    {
        Attribute a;
        while (attribute(a)) {
            if (a.name == u"encoding") {
                note(a.valueAt, a.value.size());
                break;
            }
            if (p < u.size() && u[p] == u'?')
                break;
        }
        while (p < u.size() && u[p] != u'>')
            ++p;
    }

    // Keeps a declared name, blanks around it taken off.
    void note(qsizetype at, qsizetype length)
    {
        while (length > 0 && isBlank(u[at])) {
            ++at;
            --length;
        }
        while (length > 0 && isBlank(u[at + length - 1]))
            --length;
        CharsetDeclaration::Found found;
        for (qsizetype i = 0; i < length; ++i)
            found.label += QChar(u[at + i]);
        found.set = CharsetDeclaration::setOfLabel(found.label);
        found.at = at;
        found.length = length;
        if (found.set)
            m_held = found;
        else if (!first)
            first = found;
    }

    // The place and length of the name after "charset=" in a META's
    // content, if it has one.
    static std::optional<std::pair<qsizetype, qsizetype>> fromContent(QStringView v)
    {
        for (qsizetype at = 0;;) {
            at = v.indexOf(u"charset", at);
            if (at < 0)
                return std::nullopt;
            at += 7;
            while (at < v.size() && isBlank(v[at].unicode()))
                ++at;
            if (at >= v.size() || v[at] != u'=')
                continue;
            ++at;
            while (at < v.size() && isBlank(v[at].unicode()))
                ++at;
            if (at >= v.size())
                return std::nullopt;
            if (v[at] == u'"' || v[at] == u'\'') {
                const qsizetype close = v.indexOf(v[at], at + 1);
                if (close < 0)
                    return std::nullopt;
                return {{at + 1, close - at - 1}};
            }
            qsizetype end = at;
            while (end < v.size() && !isBlank(v[end].unicode()) && v[end] != u';')
                ++end;
            return {{at, end - at}};
        }
    }

    // One attribute of a tag from p on; false at the tag's end (p at its
    // ">") or at the end of the scanned text.
    bool attribute(Attribute &a)
    {
        while (p < u.size() && (isBlank(u[p]) || u[p] == u'/'))
            ++p;
        if (p >= u.size() || u[p] == u'>')
            return false;
        a = {};
        for (;; ++p) {
            if (p >= u.size())
                return false;
            const char16_t c = u[p];
            if (c == u'=' && !a.name.isEmpty()) {
                ++p;
                return value(a);
            }
            if (isBlank(c))
                break;
            if (c == u'/' || c == u'>')
                return true;
            a.name += QChar(AsciiCase::lower(c));
        }
        while (p < u.size() && isBlank(u[p]))
            ++p;
        if (p >= u.size())
            return false;
        if (u[p] != u'=')
            return true;
        ++p;
        return value(a);
    }

    bool value(Attribute &a)
    {
        while (p < u.size() && isBlank(u[p]))
            ++p;
        if (p >= u.size())
            return false;
        const char16_t quote = u[p];
        if (quote == u'"' || quote == u'\'') {
            a.valueAt = ++p;
            for (; p < u.size(); ++p) {
                if (u[p] == quote) {
                    ++p;
                    return true;
                }
                a.value += QChar(AsciiCase::lower(u[p]));
            }
            return false;
        }
        if (quote == u'>')
            return true;
        a.valueAt = p;
        for (; p < u.size(); ++p) {
            if (isBlank(u[p]) || u[p] == u'>')
                return true;
            a.value += QChar(AsciiCase::lower(u[p]));
        }
        return false;
    }

    Units u;
    qsizetype p = 0;
    std::optional<CharsetDeclaration::Found> first;
    std::optional<CharsetDeclaration::Found> m_held;
};

} // namespace

std::optional<CodePage::Set> CharsetDeclaration::setOfLabel(QStringView label)
{
    const QString name = AsciiCase::lower(label.trimmed());
    for (const Label &known : Labels) {
        if (QStringView(known.name.data(), qsizetype(known.name.size())) == name)
            return known.set;
    }
    return std::nullopt;
}

std::optional<CharsetDeclaration::Found> CharsetDeclaration::find(QByteArrayView bytes)
{
    return Prescan({bytes.first(qMin(bytes.size(), PrescanBytes)), {}, false}).run();
}

std::optional<CharsetDeclaration::Found> CharsetDeclaration::find(QStringView text)
{
    // The first PrescanBytes bytes are never more characters: a longer text
    // (a whole page by mistake) is cut, so that the scan's work stays small.
    return Prescan({{}, text.first(qMin(text.size(), PrescanBytes)), true}).run();
}

qsizetype CharsetDeclaration::prescanLength(QStringView text, const CodePage &page)
{
    if (page.set() != CodePage::Set::Utf8)
        return qMin(text.size(), PrescanBytes);
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int length = pair ? 4 : c.unicode() < 0x80 || CodePage::strayByte(c) >= 0 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (bytes + length > PrescanBytes)
            break;
        bytes += length;
        i += pair ? 2 : 1;
    }
    return i;
}

QString CharsetDeclaration::shownName(const CodePage &used, QStringView declared)
{
    if (declared.isEmpty() || setOfLabel(declared) == used.set())
        return used.name();
    return QStringLiteral("%1 (deklaracja: %2)").arg(used.name(), declared.toString());
}
