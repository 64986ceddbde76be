// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QStringView>
#include <QTextCursor>

class QTextDocument;

// Every search of the program: over a document's lines through the block
// map, letters folded as it goes unless the case must match. It costs the
// distance it scans, never a copy of the whole text.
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

// Qt position of the first match at or after position from, or -1; a match
// lies within one line (the needle holds no line break).
int find(const QTextDocument &doc, QStringView needle, int from, bool matchCase, bool wholeWord = false);
// The first match of an ASCII tag at or after from, letter case ignored,
// selected; a null cursor when there is none.
QTextCursor select(const QTextDocument &doc, QStringView needle, int from = 0);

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

// One match: its Qt position and length, and for an expression its groups.
struct Hit {
    int position = -1;
    int length = 0;
    QRegularExpressionMatch match;

    bool found() const { return position >= 0; }
};

// The first match that starts at or after from. A match lies within one
// line and holds at least one character.
Hit findNext(const QTextDocument &doc, const Query &query, int from);
// The last match that ends at or before the position end.
Hit findPrevious(const QTextDocument &doc, const Query &query, int end);

// The text that replaces hit: replacement as written, or for an expression
// with "\0" to "\9" standing for the groups ("\\" for one backslash).
QString replacementFor(const Query &query, const Hit &hit, const QString &replacement);

} // namespace TextScan
