// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/HtmlLexer.h"

#include <QList>
#include <QString>
#include <QStringView>

// What completion offers at a caret, from the caret's line up to the caret:
// the kind of name being typed, its typed prefix and the entries that
// match, and what accepting an entry writes. No widget.
namespace CompletionContext {

enum class Kind {
    None,
    // After "<": an element's name.
    Element,
    // After "</": an end tag.
    EndTag,
    // Inside a start tag, where an attribute's name goes.
    Attribute,
    // An attribute's value: inside its quotes, or right after its "=".
    Value,
    // After "&": a named entity.
    Entity,
};

struct Context {
    Kind kind = Kind::None;
    // Where the typed prefix starts in the text read, and the prefix.
    int prefixStart = 0;
    QString prefix;
    // The tag's element as written (Attribute, Value); the attribute (Value).
    QString element;
    QString attribute;
    // A Value between quotes.
    bool quoted = false;
    bool operator==(const Context &) const = default;
};

// The context at the end of beforeCaret, the caret's line up to the caret;
// lexerState is the state that line starts in (HtmlLexer::scanLine). Inside
// a comment, a declaration, a script's or a style's content: None.
Context at(QStringView beforeCaret, int lexerState = HtmlLexer::TextState);

// Whether typing the character typed, which ends beforeCaret, opens the
// list by itself in that context: "<" and a letter, "</", a space in a
// start tag, a quote that opens an attribute with fixed values, "&" and a
// letter.
bool opensAfter(const Context &context, QChar typed);

// How the page writes its tags.
enum class TagCase { Upper, Lower };

// The case of the nearest tag in text, the last one (nearest: Last) or the
// first one; false when text holds no tag with a letter.
enum class Nearest { First, Last };
bool tagCaseOf(QStringView text, Nearest nearest, TagCase *found);

struct Candidate {
    // What the list shows.
    QString shown;
    // What accepting writes over the typed prefix, and how many characters
    // before its end the caret stands afterwards.
    QString written;
    int caretBack = 0;
    bool operator==(const Candidate &) const = default;
};

// The entries of context whose name begins with its prefix (without regard
// to case), the best first: an end tag's innermost open element (as its
// start tag writes it), an element's own attributes before the global ones,
// then in the table's order. Elements are written in pageCase, attributes
// in the case of their tag.
QList<Candidate> candidates(const Context &context, TagCase pageCase, const QString &innermost = {});

} // namespace CompletionContext
