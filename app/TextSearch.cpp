#include "app/TextSearch.h"

#include "app/FindDialog.h"
#include "engine/HTMLCodeEdit.h"
#include "engine/TextScan.h"

#include <QMessageBox>

// Carries out find and replace by turning dialog fields into a TextScan query and showing the
// result as the editor's selection. That selection is also the state between calls: the next
// search starts from its end, or from its start when going up, so successive calls walk through
// the matches. findFromCaret goes round the text once through searchAround, and replaceNext builds
// on it, while findNext stops at the end and reports in a message box. replaceAll works on the
// document directly and sets the selection afterwards.
const QString TextSearch::NotFoundText = QStringLiteral("Nie znaleziono odpowiadającego tekstu!");

int TextSearch::SearchEditorText(const QString &text, const QString &word, int from,
                                 bool matchCase, bool wholeWord)
{
    // Turns the one-based position into an offset: 5 becomes 4, and 0 or a negative value counts
    // as 1 and becomes 0.
    const qsizetype start = qMax(from, 1) - 1;
    if (start >= text.size())
        return -1;
    return int(TextScan::indexIn(text, word, start, matchCase, wholeWord));
}

void TextSearch::findNext(THTMLCodeEdit &edit, TFindDialog &dialog)
{
    // The search goes on behind the selection, or from the start without one.
    const QTextCursor selection = edit.textCursor();
    const int from = selection.hasSelection() ? selection.selectionEnd() : 0;
    // The search text goes through the document's character set, so that it
    // finds what the editor shows.
    const QString word = edit.codePage().toEditorText(dialog.findText());
    const int at = TextScan::find(*edit.document(), word, from, dialog.matchCase(), dialog.wholeWord());
    if (at < 0) {
        dialog.close();
        QMessageBox box(QMessageBox::NoIcon, QString(), NotFoundText, QMessageBox::Ok,
                        edit.window());
        box.exec();
        return;
    }
    edit.window()->activateWindow();
    edit.setFocus();
    QTextCursor match(edit.document());
    match.setPosition(at);
    match.setPosition(at + int(word.size()), QTextCursor::KeepAnchor);
    edit.setTextCursor(match);
}
