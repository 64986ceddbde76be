// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Finds the tag under a caret and the tag that pairs with it (a start tag's
// end tag forward, an end tag's start tag backward), reading the page line
// by line only as far as it must and giving up past a bound.
namespace TagPairs {

// The page's lines, read one at a time.
class Lines
{
public:
    virtual ~Lines() = default;
    virtual int count() const = 0;
    virtual QString text(int line) = 0;
    // The length of line's text, asked before the text of a line that may
    // be too long to read.
    virtual qsizetype length(int line) { return text(line).size(); }
    // The lexer's state (HtmlLexer) at the start of line when the caller
    // knows it, else -1: the search then reads the lines above from one
    // whose state is known, or from the first.
    virtual int startState(int line)
    {
        (void)line;
        return -1;
    }
};

// A tag from its '<' up to behind its '>' (0-based lines and columns).
struct Place {
    int line = -1;
    int column = 0;
    int endLine = -1;
    int endColumn = 0;
    bool operator==(const Place &) const = default;
};

struct Result {
    enum Kind {
        // The caret stands in no tag (a comment, text, a tag being typed).
        NotInTag,
        // The caret's tag needs no partner and has none: a void element, a
        // self-closed tag, an element whose end tag may be left out.
        NoPartner,
        Found,
        // The caret's tag needs a partner and the page has none.
        Unmatched,
        // The search gave up at its bound before it knew.
        Unknown,
    };
    Kind kind = NotInTag;
    Place tag;     // the caret's tag, unless NotInTag or Unknown
    Place partner; // when Found
    QString name;  // the caret's tag's element, as written
};

// The most the search reads: 20,000 lines or 2,000,000 characters, so that
// a key never waits long on a page of 400,000 lines (what lies farther away
// than a bound is "not known").
constexpr int MostLines = 20000;
constexpr qint64 MostCharacters = 2'000'000;
// A longer line is not read either (the search gives up where it meets
// one): each key on it would pay for reading all of it, as the colouring
// leaves such lines plain for their cost.
constexpr qsizetype LongestLine = 100'000;

// The tag at the caret (line, column: the caret stands before that
// character) and its partner. A caret right behind a '>' counts for that
// tag when no tag starts at the caret.
Result find(Lines &lines, int line, int column);

// True for the elements whose end tag may be left out (P, LI, TD ...).
bool mayOmitEnd(QStringView name);

} // namespace TagPairs
