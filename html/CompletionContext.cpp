// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/CompletionContext.h"

#include "html/MarkupTable.h"
#include "html/OpenElement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace CompletionContext {
namespace {

using HtmlLexer::Span;

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAlnum(QChar c)
{
    return isLetter(c) || (c.unicode() >= '0' && c.unicode() <= '9');
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}

bool isNameText(QStringView name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return isAlnum(c) || c == u'-' || c == u'_' || c == u':'; });
}

// Markup whose content is never completed.
bool isOpaque(HtmlLexer::Kind kind)
{
    return kind == HtmlLexer::Comment || kind == HtmlLexer::Script || kind == HtmlLexer::Style;
}

const Span *spanAt(const std::vector<Span> &spans, int position)
{
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        if (it->start <= position && position < it->start + it->length)
            return &*it;
        if (it->start + it->length <= position)
            break;
    }
    return nullptr;
}

Context make(Kind kind, QStringView text, int prefixStart, int end)
{
    Context c;
    c.kind = kind;
    c.prefixStart = prefixStart;
    c.prefix = text.mid(prefixStart, end - prefixStart).toString();
    return c;
}

std::optional<Context> entityAt(QStringView text, const std::vector<Span> &spans)
{
    const int n = int(text.size());
    int k = n;
    while (k > 0 && isAlnum(text[k - 1]))
        --k;
    if (k == 0 || text[k - 1] != u'&' || (k < n && !isLetter(text[k])))
        return std::nullopt;
    const Span *inside = spanAt(spans, k - 1);
    if (inside && inside->kind != HtmlLexer::AttributeValue)
        return Context{};
    return make(Kind::Entity, text, k, n);
}

// Inside the start tag tag (the end of span name): where an attribute or its
// value is being typed.
Context inStartTag(QStringView text, const std::vector<Span> &spans, const Span &tag, std::size_t name)
{
    const int n = int(text.size());
    const QString element = text.mid(tag.start + 1, tag.length - 1).toString();
    // A "<" past the tag that is no value's starts the text over.
    for (int i = tag.start + tag.length; i < n; ++i) {
        if (text[i] == u'<') {
            const Span *at = spanAt(spans, i);
            if (!at || at->kind != HtmlLexer::AttributeValue)
                return {};
        }
    }
    const Span *last = spans.size() > name + 1 ? &spans.back() : nullptr;
    const auto attributeBefore = [&](int position) {
        for (auto it = spans.rbegin(); it != spans.rend() && it->start > tag.start; ++it) {
            if (it->kind == HtmlLexer::AttributeName && it->start < position)
                return text.mid(it->start, it->length).toString();
        }
        return QString();
    };
    Context c;
    if (last && last->start + last->length == n && last->kind == HtmlLexer::AttributeValue) {
        const QStringView value = text.mid(last->start, last->length);
        const QChar quote = value.front();
        const bool quoted = quote == u'"' || quote == u'\'';
        if (quoted && value.size() > 1 && value.back() == quote)
            return {};
        c = make(Kind::Value, text, last->start + (quoted ? 1 : 0), n);
        c.quoted = quoted;
        c.attribute = attributeBefore(last->start);
    } else if (last && last->start + last->length == n && last->kind == HtmlLexer::AttributeName) {
        if (!isNameText(text.mid(last->start, last->length)))
            return {};
        c = make(Kind::Attribute, text, last->start, n);
    } else {
        int k = n;
        while (k > tag.start + tag.length && isSpace(text[k - 1]))
            --k;
        if (k < n && text[k - 1] == u'=') {
            c = make(Kind::Value, text, n, n);
            c.attribute = attributeBefore(k);
        } else if (text[n - 1] == u'=') {
            c = make(Kind::Value, text, n, n);
            c.attribute = attributeBefore(n);
        } else if (k < n) {
            c = make(Kind::Attribute, text, n, n);
        } else {
            return {};
        }
    }
    if (c.kind == Kind::Value && c.attribute.isEmpty())
        return {};
    c.element = element;
    return c;
}

bool startsWith(const QString &name, const QString &prefix)
{
    return name.startsWith(prefix, Qt::CaseInsensitive);
}

bool isUpperTag(QStringView name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 'a' && c.unicode() <= 'z'; });
}

QString inCase(const QString &name, TagCase tagCase)
{
    return tagCase == TagCase::Upper ? name.toUpper() : name;
}

// The case of the tag whose "<" stands at i, if it is one.
std::optional<TagCase> caseOfTagAt(QStringView text, qsizetype i)
{
    qsizetype k = i + 1;
    if (k < text.size() && text[k] == u'/')
        ++k;
    if (k >= text.size() || !isLetter(text[k]))
        return std::nullopt;
    const qsizetype start = k;
    while (k < text.size() && isAlnum(text[k]))
        ++k;
    return isUpperTag(text.mid(start, k - start)) ? TagCase::Upper : TagCase::Lower;
}

QList<Candidate> entityCandidates(const QString &prefix)
{
    std::vector<const MarkupTable::Entity *> found;
    for (const MarkupTable::Entity &e : MarkupTable::entities()) {
        if (startsWith(QLatin1String(e.name), prefix))
            found.push_back(&e);
    }
    // Those spelt as typed first, then by name.
    const auto rank = [&](const MarkupTable::Entity *e) {
        return QLatin1String(e->name).startsWith(prefix, Qt::CaseSensitive) ? 0 : 1;
    };
    std::stable_sort(found.begin(), found.end(), [&](const auto *a, const auto *b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        const int folded = QLatin1String(a->name).compare(QLatin1String(b->name), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : qstrcmp(a->name, b->name) < 0;
    });
    QList<Candidate> list;
    for (const MarkupTable::Entity *e : found) {
        const QString name = QLatin1String(e->name);
        list.append({name + QStringLiteral("  ") + QString::fromUcs4(&e->code, 1), name + QLatin1Char(';'), 0});
    }
    return list;
}

} // namespace

Context at(QStringView text, int lexerState)
{
    const int n = int(text.size());
    if (n == 0)
        return {};
    std::vector<Span> spans;
    HtmlLexer::scanLine(text, lexerState, &spans);
    if (!spans.empty() && spans.back().start + spans.back().length == n && isOpaque(spans.back().kind))
        return {};
    if (const auto entity = entityAt(text, spans))
        return *entity;
    // A lone "<" or "</" at the caret, outside any markup.
    if (text.back() == u'<' && !spanAt(spans, n - 1))
        return make(Kind::Element, text, n, n);
    if (text.endsWith(u"</") && !spanAt(spans, n - 2))
        return make(Kind::EndTag, text, n, n);
    for (std::size_t i = spans.size(); i-- > 0;) {
        const Span &s = spans[i];
        if (isOpaque(s.kind))
            return {};
        if (s.kind != HtmlLexer::Tag)
            continue;
        // The lexer joins touching tags into one span: the last "<" in it
        // starts the tag being written, unless a ">" closes it.
        const QStringView joined = text.mid(s.start, s.length);
        const qsizetype open = joined.lastIndexOf(u'<');
        if (open < 0 || joined.indexOf(u'>', open) >= 0)
            return {};
        const Span tag{s.start + int(open), s.length - int(open), HtmlLexer::Tag};
        if (tag.length < 2 || text[tag.start + 1] == u'!' || text[tag.start + 1] == u'?')
            return {};
        const bool closing = text[tag.start + 1] == u'/';
        if (tag.start + tag.length == n)
            return make(closing ? Kind::EndTag : Kind::Element, text, tag.start + (closing ? 2 : 1), n);
        return closing ? Context{} : inStartTag(text, spans, tag, i);
    }
    return {};
}

bool opensAfter(const Context &context, QChar typed)
{
    switch (context.kind) {
    case Kind::Element:
    case Kind::Entity:
        return isLetter(typed) && context.prefix.size() == 1;
    case Kind::EndTag:
        return typed == u'/' && context.prefix.isEmpty();
    case Kind::Attribute:
        return typed == u' ' && context.prefix.isEmpty();
    case Kind::Value:
        return context.quoted && context.prefix.isEmpty() && (typed == u'"' || typed == u'\'')
               && !MarkupTable::valuesOf(context.element, context.attribute).isEmpty();
    case Kind::None:
        break;
    }
    return false;
}

bool tagCaseOf(QStringView text, Nearest nearest, TagCase *found)
{
    if (nearest == Nearest::Last) {
        for (qsizetype i = text.lastIndexOf(u'<'); i >= 0; i = i > 0 ? text.lastIndexOf(u'<', i - 1) : -1) {
            if (const auto c = caseOfTagAt(text, i)) {
                *found = *c;
                return true;
            }
        }
        return false;
    }
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i + 1)) {
        if (const auto c = caseOfTagAt(text, i)) {
            *found = *c;
            return true;
        }
    }
    return false;
}

QList<Candidate> candidates(const Context &context, TagCase pageCase, const QString &innermost)
{
    QList<Candidate> list;
    const QString &prefix = context.prefix;
    switch (context.kind) {
    case Kind::None:
        break;
    case Kind::Element:
        for (const QString &name : MarkupTable::elements()) {
            if (startsWith(name, prefix))
                list.append({inCase(name, pageCase), inCase(name, pageCase), 0});
        }
        break;
    case Kind::EndTag:
        if (!innermost.isEmpty() && startsWith(innermost, prefix))
            list.append({innermost, innermost + QLatin1Char('>'), 0});
        for (const QString &name : MarkupTable::elements()) {
            if (startsWith(name, prefix) && !OpenElement::isVoid(name)
                && name.compare(innermost, Qt::CaseInsensitive) != 0)
                list.append({inCase(name, pageCase), inCase(name, pageCase) + QLatin1Char('>'), 0});
        }
        break;
    case Kind::Attribute: {
        const TagCase tagCase = isUpperTag(context.element) ? TagCase::Upper : TagCase::Lower;
        for (const QString &name : MarkupTable::attributesOf(context.element)) {
            if (startsWith(name, prefix))
                list.append({inCase(name, tagCase), inCase(name, tagCase) + QStringLiteral("=\"\""), 1});
        }
        break;
    }
    case Kind::Value:
        for (const QString &value : MarkupTable::valuesOf(context.element, context.attribute)) {
            if (startsWith(value, prefix))
                list.append({value, value, 0});
        }
        break;
    case Kind::Entity:
        list = entityCandidates(prefix);
        break;
    }
    return list;
}

} // namespace CompletionContext
