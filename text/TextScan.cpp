// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextScan.h"

#include "text/AsciiCase.h"

#include <QTextBlock>
#include <QTextDocument>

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

TextScan::Hit hitIn(const QTextBlock &block, const QString &line, const TextScan::Query &query, qsizetype column,
                    bool forward)
{
    TextScan::Hit hit;
    if (query.regex) {
        QRegularExpressionMatch m = forward ? firstMatch(line, query, column) : lastMatch(line, query, column);
        if (m.hasMatch()) {
            hit.position = block.position() + int(m.capturedStart());
            hit.length = int(m.capturedLength());
            hit.match = std::move(m);
        }
        return hit;
    }
    const qsizetype at = forward ? TextScan::indexIn(line, query.needle, column, query.matchCase, query.wholeWord)
                                 : TextScan::lastIndexIn(line, query.needle, column, query.matchCase,
                                                         query.wholeWord);
    if (at >= 0) {
        hit.position = block.position() + int(at);
        hit.length = int(query.needle.size());
    }
    return hit;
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

int find(const QTextDocument &doc, QStringView needle, int from, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty() || from < 0)
        return -1;
    QTextBlock block = doc.findBlock(from);
    qsizetype column = block.isValid() ? from - block.position() : 0;
    for (; block.isValid(); block = block.next(), column = 0) {
        const QString line = block.text();
        const qsizetype at = indexIn(line, needle, column, matchCase, wholeWord);
        if (at >= 0)
            return block.position() + int(at);
    }
    return -1;
}

QTextCursor select(const QTextDocument &doc, QStringView needle, int from)
{
    const int at = find(doc, needle, qMax(0, from), false);
    if (at < 0)
        return {};
    QTextCursor hit(const_cast<QTextDocument *>(&doc));
    hit.setPosition(at);
    hit.setPosition(at + int(needle.size()), QTextCursor::KeepAnchor);
    return hit;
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

Hit findNext(const QTextDocument &doc, const Query &query, int from)
{
    if (!query.isValid())
        return {};
    QTextBlock block = doc.findBlock(qBound(0, from, doc.characterCount() - 1));
    qsizetype column = qMax(0, from - block.position());
    for (; block.isValid(); block = block.next(), column = 0) {
        Hit hit = hitIn(block, block.text(), query, column, true);
        if (hit.found())
            return hit;
    }
    return {};
}

Hit findPrevious(const QTextDocument &doc, const Query &query, int end)
{
    if (!query.isValid())
        return {};
    QTextBlock block = doc.findBlock(qBound(0, end, doc.characterCount() - 1));
    qsizetype column = qMax(0, end - block.position());
    for (; block.isValid(); block = block.previous(), column = -1) {
        const QString line = block.text();
        Hit hit = hitIn(block, line, query, column < 0 ? line.size() : column, false);
        if (hit.found())
            return hit;
    }
    return {};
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
