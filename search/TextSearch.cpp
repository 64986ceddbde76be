// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextSearch.h"

#include "search/FindDialog.h"
#include "search/HitClearance.h"
#include "prompts/UserPrompts.h"
#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "page/PageDocument.h"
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
    edit.select(hit.position, hit.length);
    edit.ensureCursorVisible();
}

// The search from the position from in the direction of fields, once
// round the text.
TextScan::Hit searchAround(const PageDocument &page, const TextScan::Query &query, bool backward, int from,
                           bool &wrapped)
{
    wrapped = false;
    TextScan::Hit hit
        = backward ? TextScan::findPrevious(page, query, from) : TextScan::findNext(page, query, from);
    if (hit.found())
        return hit;
    wrapped = true;
    return backward ? TextScan::findPrevious(page, query, page.positionCount() - 1)
                    : TextScan::findNext(page, query, 0);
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
    const THTMLCodeEdit::Place selection = edit.caret();
    const int from = selection.hasSelection() ? selection.end() : 0;
    const TextScan::Hit hit = TextScan::findNext(edit.page(), query(edit, dialog.fields()), from);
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
    const THTMLCodeEdit::Place caret = edit.caret();
    const int from = fields.backward ? caret.start() : caret.end();
    const TextScan::Hit hit = searchAround(edit.page(), q, fields.backward, from, outcome.wrapped);
    outcome.found = hit.found();
    if (outcome.found)
        selectHit(edit, hit);
    return outcome;
}

TextSearch::Outcome TextSearch::replaceNext(THTMLCodeEdit &edit, const SearchFields &fields)
{
    const TextScan::Query q = query(edit, fields);
    const THTMLCodeEdit::Place caret = edit.caret();
    TextScan::Hit hit;
    if (TextReplace::isMatch(edit.page(), q, caret.start(), caret.end(), hit)) {
        const QString replacement = edit.codePage().toEditorText(fields.replaceText);
        edit.replaceSelection(TextScan::replacementFor(q, hit, replacement),
                              fields.backward ? std::optional<int>(hit.position) : std::nullopt);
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
    const THTMLCodeEdit::Place before = edit.caret();
    const bool inSelection = fields.inSelection && before.hasSelection();
    const int start = inSelection ? before.start() : 0;
    TextReplace::Result result;
    // Opened at the caret, the step's undoing comes back there.
    edit.editAtCaret([&] {
        PageDocument &page = edit.page();
        PageDocument::EditGroup group(page);
        const auto replace = [&group](int position, int length, const QString &text) {
            group.replace(position, length, text);
        };
        result = TextReplace::replaceAll(page, q, replacement, replace, start, inSelection ? before.end() : -1);
    });
    outcome.replaced = result.count;
    outcome.found = result.count > 0;
    // The selection still holds what it held, replaced; else the caret stays
    // behind the text it stood before (a match it stood at is behind it
    // then) and a selection of replaced text is gone.
    const int caretNow = edit.caret().position;
    const THTMLCodeEdit::Place after = inSelection ? THTMLCodeEdit::Place{start, result.end}
                                                   : THTMLCodeEdit::Place{caretNow, caretNow};
    edit.setCaret(after);
    if (outcome.replaced > 0)
        declareReplaced(edit, replacement);
    // Nothing replaced wrote no undo step to mark.
    if (outcome.replaced > 0)
        edit.markStepPlace(before, after);
    return outcome;
}
