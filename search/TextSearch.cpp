// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextSearch.h"

#include "search/FindDialog.h"
#include "search/HitClearance.h"
#include "prompts/UserPrompts.h"
#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "text/TextReplace.h"


const QString TextSearch::NotFoundText = QStringLiteral("Nie znaleziono odpowiadającego tekstu!");

namespace {

std::optional<SearchError> errorOf(const TextScan::Query &q)
{
    const QString problem = q.error();
    if (problem.isEmpty())
        return std::nullopt;
    return SearchError{problem};
}

void selectHit(THTMLCodeEdit &edit, const TextScan::Hit &hit)
{
    QTextCursor match(edit.document());
    match.setPosition(hit.position);
    match.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
    edit.setTextCursor(match);
    edit.ensureCursorVisible();
}

// The search from the Qt position from in the direction of fields, once
// round the text.
TextScan::Hit searchAround(const QTextDocument &doc, const TextScan::Query &query, bool backward, int from,
                           bool &wrapped)
{
    wrapped = false;
    TextScan::Hit hit = backward ? TextScan::findPrevious(doc, query, from) : TextScan::findNext(doc, query, from);
    if (hit.found())
        return hit;
    wrapped = true;
    return backward ? TextScan::findPrevious(doc, query, doc.characterCount() - 1)
                    : TextScan::findNext(doc, query, 0);
}

// A replacement with Polish letters declares the page as typed letters do,
// in the undo step of the replacing just made.
void declareReplaced(THTMLCodeEdit &edit, const QString &replacement)
{
    InsertionRoad &road = edit.road();
    if (!road.mayDeclare(replacement))
        return;
    EditBlock step(road, EditBlock::Join::PreviousStep);
    road.declareLetters();
}

} // namespace

int TextSearch::SearchEditorText(const QString &text, const QString &word, int from,
                                 bool matchCase, bool wholeWord)
{
    const qsizetype start = qMax(from, 1) - 1;
    if (start >= text.size())
        return -1;
    return int(TextScan::indexIn(text, word, start, matchCase, wholeWord));
}

TextScan::Query TextSearch::query(const THTMLCodeEdit &edit, const SearchFields &fields)
{
    return TextScan::Query::make(edit.codePage().toEditorText(fields.findText), fields.matchCase,
                                 fields.wholeWord, fields.regex);
}

void TextSearch::findNext(THTMLCodeEdit &edit, TFindDialog &dialog)
{
    // The search goes on behind the selection, or from the start without one.
    const QTextCursor selection = edit.textCursor();
    const int from = selection.hasSelection() ? selection.selectionEnd() : 0;
    const TextScan::Hit hit = TextScan::findNext(*edit.document(), query(edit, dialog.fields()), from);
    if (!hit.found()) {
        // Once something was found the user may want to change the text.
        if (!dialog.foundBefore())
            dialog.close();
        QWidget *owner = dialog.isVisible() ? static_cast<QWidget *>(&dialog) : edit.window();
        UserPrompts(owner).notFound(NotFoundText);
        return;
    }
    dialog.setFoundBefore(true);
    selectHit(edit, hit);
    HitClearance::keepClear(dialog, edit);
}

TextSearch::Outcome TextSearch::findFromCaret(THTMLCodeEdit &edit, const SearchFields &fields)
{
    Outcome outcome;
    const TextScan::Query q = query(edit, fields);
    outcome.error = errorOf(q);
    const QTextCursor caret = edit.textCursor();
    const int from = fields.backward ? caret.selectionStart() : caret.selectionEnd();
    const TextScan::Hit hit = searchAround(*edit.document(), q, fields.backward, from, outcome.wrapped);
    outcome.found = hit.found();
    if (outcome.found)
        selectHit(edit, hit);
    return outcome;
}

TextSearch::Outcome TextSearch::replaceNext(THTMLCodeEdit &edit, const SearchFields &fields)
{
    const TextScan::Query q = query(edit, fields);
    QTextCursor caret = edit.textCursor();
    TextScan::Hit hit;
    if (TextReplace::isMatch(*edit.document(), q, caret.selectionStart(), caret.selectionEnd(), hit)) {
        const QString replacement = edit.codePage().toEditorText(fields.replaceText);
        caret.beginEditBlock();
        caret.insertText(TextScan::replacementFor(q, hit, replacement));
        caret.endEditBlock();
        if (fields.backward)
            caret.setPosition(hit.position);
        edit.setTextCursor(caret);
        declareReplaced(edit, replacement);
        Outcome outcome = findFromCaret(edit, fields);
        outcome.replaced = 1;
        return outcome;
    }
    return findFromCaret(edit, fields);
}

TextSearch::Outcome TextSearch::replaceAll(THTMLCodeEdit &edit, const SearchFields &fields)
{
    Outcome outcome;
    const TextScan::Query q = query(edit, fields);
    outcome.error = errorOf(q);
    if (!q.isValid())
        return outcome;
    const QString replacement = edit.codePage().toEditorText(fields.replaceText);
    QTextCursor caret = edit.textCursor();
    const bool inSelection = fields.inSelection && caret.hasSelection();
    const int start = inSelection ? caret.selectionStart() : 0;
    const THTMLCodeEdit::Place before = THTMLCodeEdit::placeOf(caret);
    const int itemsBefore = edit.document()->availableUndoSteps();
    // Opened at the caret, the step's undoing comes back there.
    caret.beginEditBlock();
    const TextReplace::Result result
        = TextReplace::replaceAll(*edit.document(), q, replacement, start, inSelection ? caret.selectionEnd() : -1);
    caret.endEditBlock();
    outcome.replaced = result.count;
    outcome.found = result.count > 0;
    QTextCursor after(edit.document());
    if (inSelection) {
        // The selection still holds what it held, replaced.
        after.setPosition(start);
        after.setPosition(result.end, QTextCursor::KeepAnchor);
    } else {
        // The caret stays behind the text it stood before (a match it stood
        // at is behind it then); a selection of replaced text is gone.
        after.setPosition(edit.textCursor().position());
    }
    edit.setTextCursor(after);
    if (outcome.replaced > 0)
        declareReplaced(edit, replacement);
    if (edit.document()->availableUndoSteps() != itemsBefore)
        edit.markStepPlace(before, THTMLCodeEdit::placeOf(after));
    return outcome;
}
