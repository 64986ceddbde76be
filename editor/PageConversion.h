// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QString>

class THTMLCodeEdit;

// Puts a page into another character set as one undo step: every character
// the new set lacks becomes its numeric character reference (references
// already written stay as they are, and so do the bytes a UTF-8 page held
// that were not UTF-8), the charset declaration the page's first bytes hold
// names the new set, or, when there is none, one META line goes right
// after "<HEAD>"; the next save writes the new set.
namespace PageConversion {

// The name a declaration writes for the set ("utf-8").
QString labelOf(CodePage::Set set);
// The META line added after "<HEAD>", four spaces first.
QString declarationLine(CodePage::Set set);

void convert(THTMLCodeEdit &editor, CodePage::Set to);

} // namespace PageConversion
