// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <vector>

// Splits one line of HTML into coloured spans; the state a line ends in is
// the state the next one starts in, so lines can be read one at a time.
namespace HtmlLexer {

enum Kind : unsigned char {
    Tag,
    AttributeName,
    AttributeValue,
    Comment,
    Entity,
    Script,
    Style,
    KindCount
};

struct Span {
    int start;
    int length;
    Kind kind;
    bool operator==(const Span &) const = default;
};

// The state before the first line: plain text.
constexpr int TextState = 0;

// Reads line starting in state and returns the state after it; spans, when
// given, receives the coloured pieces in order (plain text has none).
int scanLine(QStringView line, int state, std::vector<Span> *spans = nullptr);

// What a state stands inside of, for readers that take up a line where the
// lexer left it.
enum Inside : unsigned char { InsideText, InsideComment, InsideTag, InsideDeclaration, InsideScript, InsideStyle };
Inside insideOf(int state);

} // namespace HtmlLexer
