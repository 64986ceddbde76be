// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchError.h"
#include "search/SearchFields.h"
#include "text/TextScan.h"

#include <QString>

#include <optional>

class TFindDialog;
class THTMLCodeEdit;

// The find and replace commands on the editor: the search text goes through
// the document's character set, hits are selected and scrolled into view.
namespace TextSearch {

// Zero-based offset of the first match at or after the one-based position
// from, or -1. Without matchCase letters are folded (Polish ones too); a
// whole word is bounded by a character that is not a letter, digit or "_",
// or by either end of the text.
int SearchEditorText(const QString &text, const QString &word, int from,
                     bool matchCase, bool wholeWord);

// The search of fields in the editor's character set, as typing the text
// would write it.
TextScan::Query query(const THTMLCodeEdit &edit, const SearchFields &fields);

// One press of the find dialog's find-next button: selects the next match
// behind the selection (from the start without one) and keeps the focus in
// the dialog. When nothing is found it reports so; the dialog closes then
// unless it had found something since it was shown.
void findNext(THTMLCodeEdit &edit, TFindDialog &dialog);

struct Outcome {
    bool found = false;
    // The search went on from the other end of the text.
    bool wrapped = false;
    // Replacements made.
    int replaced = 0;
    // A faulty regular expression.
    std::optional<SearchError> error;
};

// The next match from the selection (behind it going down, before it going
// up) or the caret, going on once from the other end of the text; selected.
Outcome findFromCaret(THTMLCodeEdit &edit, const SearchFields &fields);
// Replaces the selection when it is a match, then selects the next match;
// one undo step.
Outcome replaceNext(THTMLCodeEdit &edit, const SearchFields &fields);
// Replaces every match of the text, or of the selection, in one undo step.
Outcome replaceAll(THTMLCodeEdit &edit, const SearchFields &fields);

extern const QString NotFoundText;

} // namespace TextSearch
