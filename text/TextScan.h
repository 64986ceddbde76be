// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/LineWalk.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QStringView>

// Every search of the program: over a text's lines (LineWalk), letters
// folded as it goes unless the case must match. It costs the distance it
// scans, never a copy of the whole text.
namespace TextScan {

// Whether c belongs to a word: a letter (Polish ones included), a digit or "_".
bool isWordChar(QChar c);

// The character as a search without letter case compares it: ASCII letters
// and every other letter (Polish ones included) in small letters. A letter
// outside ASCII never folds into ASCII, so an ASCII needle ("<HEAD>")
// matches exactly the ASCII text that an ASCII-only compare would match.
QChar foldCase(QChar c);

// Index in line of the first match at or after from, or -1. Without
// matchCase letters are folded; a whole word is bounded by a character that
// is not a word character or by either end of the line.
qsizetype indexIn(QStringView line, QStringView needle, qsizetype from, bool matchCase, bool wholeWord);
// Index in line of the last match that ends at or before end, or -1.
qsizetype lastIndexIn(QStringView line, QStringView needle, qsizetype end, bool matchCase, bool wholeWord);

// Position of the first match at or after position from, or -1; a match
// lies within one line (the needle holds no line break).
template <LineWalk Lines>
int find(const Lines &lines, QStringView needle, int from, bool matchCase, bool wholeWord = false)
{
    if (needle.isEmpty() || from < 0)
        return -1;
    auto line = lines.lineAt(from);
    qsizetype column = line.isValid() ? from - line.position() : 0;
    for (; line.isValid(); line = line.next(), column = 0) {
        const qsizetype at = indexIn(line.text(), needle, column, matchCase, wholeWord);
        if (at >= 0)
            return line.position() + int(at);
    }
    return -1;
}

// What a search looks for: a text, or a regular expression (compiled once
// for a whole replace-all), with its options.
struct Query {
    QString needle;
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    QRegularExpression expression;

    // Compiles the expression when regex is set.
    static Query make(const QString &needle, bool matchCase, bool wholeWord, bool regex);
    // An empty needle or a faulty expression finds nothing.
    bool isValid() const;
    // The expression's fault in words, empty when there is none.
    QString error() const;
};

// One match: its position and length, and for an expression its groups.
struct Hit {
    int position = -1;
    int length = 0;
    QRegularExpressionMatch match;

    bool found() const { return position >= 0; }
};

// The match in one line that starts at or after column (forward), or the
// last that ends at or before it, put into hit with its position a column
// of the line; false, hit untouched, when there is none. (A line's position
// costs the page a look-up and a hit's groups an allocation: the walks ask
// for them on a match only.)
bool matchInLine(const QString &text, const Query &query, qsizetype column, bool forward, Hit &hit);

// The first match that starts at or after from. A match lies within one
// line and holds at least one character.
template <LineWalk Lines>
Hit findNext(const Lines &lines, const Query &query, int from)
{
    if (!query.isValid())
        return {};
    auto line = lines.lineAt(qBound(0, from, lines.positionCount() - 1));
    qsizetype column = qMax(0, from - line.position());
    Hit hit;
    for (; line.isValid(); line = line.next(), column = 0) {
        if (matchInLine(line.text(), query, column, true, hit)) {
            hit.position += line.position();
            return hit;
        }
    }
    return hit;
}

// The last match that ends at or before the position end.
template <LineWalk Lines>
Hit findPrevious(const Lines &lines, const Query &query, int end)
{
    if (!query.isValid())
        return {};
    auto line = lines.lineAt(qBound(0, end, lines.positionCount() - 1));
    qsizetype column = qMax(0, end - line.position());
    Hit hit;
    for (; line.isValid(); line = line.previous(), column = -1) {
        const QString text = line.text();
        if (matchInLine(text, query, column < 0 ? text.size() : column, false, hit)) {
            hit.position += line.position();
            return hit;
        }
    }
    return hit;
}

// The text that replaces hit: replacement as written, or for an expression
// with "\0" to "\9" standing for the groups ("\\" for one backslash).
QString replacementFor(const Query &query, const Hit &hit, const QString &replacement);

} // namespace TextScan
