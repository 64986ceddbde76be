// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextScan.h"

#include "text/AsciiCase.h"


namespace {

char16_t fold(char16_t c)
{
    if (c < 0x80)
        return AsciiCase::lower(c);
    const auto lower = char16_t(QChar::toLower(char32_t(c)));
    return lower < 0x80 ? c : lower;
}

bool sameFolded(const char16_t *text, const char16_t *needle, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (fold(text[i]) != fold(needle[i]))
            return false;
    }
    return true;
}

// The first match of needle with letters folded, or -1.
qsizetype indexFolded(QStringView line, QStringView needle, qsizetype from)
{
    const char16_t *d = line.utf16();
    const char16_t *n = needle.utf16();
    const char16_t first = fold(n[0]);
    const qsizetype last = line.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        if (fold(d[i]) == first && sameFolded(d + i + 1, n + 1, needle.size() - 1))
            return i;
    }
    return -1;
}

bool matchesAt(QStringView line, QStringView needle, qsizetype at, bool matchCase)
{
    if (matchCase)
        return line.mid(at, needle.size()) == needle;
    return sameFolded(line.utf16() + at, needle.utf16(), needle.size());
}

bool bounded(QStringView line, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    return (at == 0 || !TextScan::isWordChar(line[at - 1]))
           && (end >= line.size() || !TextScan::isWordChar(line[end]));
}

// A match of the expression that counts: it holds a character and, for a
// whole word, stands between word bounds.
bool counts(const QString &line, const QRegularExpressionMatch &m, bool wholeWord)
{
    return m.capturedLength() > 0 && (!wholeWord || bounded(line, m.capturedStart(), m.capturedLength()));
}

QRegularExpressionMatch firstMatch(const QString &line, const TextScan::Query &query, qsizetype from)
{
    for (qsizetype at = from; at <= line.size();) {
        QRegularExpressionMatch m = query.expression.match(line, at);
        if (!m.hasMatch() || counts(line, m, query.wholeWord))
            return m;
        at = m.capturedStart() + 1;
    }
    return {};
}

QRegularExpressionMatch lastMatch(const QString &line, const TextScan::Query &query, qsizetype end)
{
    QRegularExpressionMatch last;
    for (qsizetype at = 0; at <= line.size();) {
        QRegularExpressionMatch m = query.expression.match(line, at);
        if (!m.hasMatch() || m.capturedStart() >= end)
            break;
        if (m.capturedEnd() <= end && counts(line, m, query.wholeWord))
            last = m;
        at = m.capturedStart() + 1;
    }
    return last;
}

} // namespace

namespace TextScan {

bool isWordChar(QChar c)
{
    return c == u'_' || c.isLetterOrNumber();
}

QChar foldCase(QChar c)
{
    return QChar(fold(c.unicode()));
}

qsizetype indexIn(QStringView line, QStringView needle, qsizetype from, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty())
        return -1;
    for (qsizetype at = from; at >= 0 && at <= line.size() - needle.size(); ++at) {
        at = matchCase ? line.indexOf(needle, at) : indexFolded(line, needle, at);
        if (at < 0 || !wholeWord || bounded(line, at, needle.size()))
            return at;
    }
    return -1;
}

qsizetype lastIndexIn(QStringView line, QStringView needle, qsizetype end, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty())
        return -1;
    for (qsizetype at = qMin(end, line.size()) - needle.size(); at >= 0; --at) {
        if (matchesAt(line, needle, at, matchCase) && (!wholeWord || bounded(line, at, needle.size())))
            return at;
    }
    return -1;
}

Query Query::make(const QString &needle, bool matchCase, bool wholeWord, bool regex)
{
    Query query;
    query.needle = needle;
    query.matchCase = matchCase;
    query.wholeWord = wholeWord;
    query.regex = regex;
    if (regex) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (!matchCase)
            options |= QRegularExpression::CaseInsensitiveOption;
        query.expression = QRegularExpression(needle, options);
    }
    return query;
}

bool Query::isValid() const
{
    return !needle.isEmpty() && (!regex || expression.isValid());
}

QString Query::error() const
{
    return regex && !expression.isValid() ? expression.errorString() : QString();
}

bool matchInLine(const QString &line, const Query &query, qsizetype column, bool forward, Hit &hit)
{
    if (query.regex) {
        QRegularExpressionMatch m = forward ? firstMatch(line, query, column) : lastMatch(line, query, column);
        if (!m.hasMatch())
            return false;
        hit.position = int(m.capturedStart());
        hit.length = int(m.capturedLength());
        hit.match = std::move(m);
        return true;
    }
    const qsizetype at = forward ? indexIn(line, query.needle, column, query.matchCase, query.wholeWord)
                                 : lastIndexIn(line, query.needle, column, query.matchCase, query.wholeWord);
    if (at < 0)
        return false;
    hit.position = int(at);
    hit.length = int(query.needle.size());
    return true;
}

QString replacementFor(const Query &query, const Hit &hit, const QString &replacement)
{
    if (!query.regex)
        return replacement;
    QString text;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
        if (c == u'\\' && next.isDigit() && next.unicode() < 0x80) {
            text += hit.match.captured(next.unicode() - u'0');
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            text += c;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace TextScan
