// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/HtmlLexer.h"

#include <QStringView>

#include <vector>

// The words of a line of HTML that spelling reads: those of the page's
// text and of the alt and title attribute values; never tag or attribute
// names, entity references, comments, or SCRIPT and STYLE content.
namespace TextWords {

struct Word {
    int start;
    int length;
    bool operator==(const Word &) const = default;
};

// The words of line, whose coloured pieces are spans (as HtmlLexer gives
// them). A word is a run of letters; one that touches a digit, an entity
// reference or a stray byte is left out, as is a value that began on an
// earlier line (its attribute is not known).
std::vector<Word> words(QStringView line, const std::vector<HtmlLexer::Span> &spans);
// The same for a line that starts in lexer state state.
std::vector<Word> words(QStringView line, int state);

} // namespace TextWords
