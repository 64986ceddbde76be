#pragma once

#include <QString>

class TFindDialog;
class THTMLCodeEdit;

// Forward search through the editor text for the find dialog.
namespace TextSearch {

// Zero-based offset of the first match at or after the one-based position
// from, or -1. Without matchCase only ASCII letters are folded; a whole
// word is bounded by a character that is not a letter, digit or "_", or
// by either end of the text.
int SearchEditorText(const QString &text, const QString &word, int from,
                     bool matchCase, bool wholeWord);

// One press of the dialog's find-next button: selects the next match
// behind the selection (from the start without one), or closes the
// dialog and reports that nothing was found.
void findNext(THTMLCodeEdit &edit, TFindDialog &dialog);

extern const QString NotFoundText;

} // namespace TextSearch
