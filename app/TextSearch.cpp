#include "app/TextSearch.h"

#include "app/FindDialog.h"
#include "engine/EditorText.h"
#include "engine/HTMLCodeEdit.h"

#include <QMessageBox>

namespace {

bool isWordChar(QChar c)
{
    return c == u'_' || c.isLetterOrNumber();
}

bool boundedAt(const QString &text, qsizetype at, qsizetype length)
{
    const bool before = at == 0 || !isWordChar(text.at(at - 1));
    const qsizetype end = at + length;
    const bool after = end >= text.size() || !isWordChar(text.at(end));
    return before && after;
}

} // namespace

const QString TextSearch::NotFoundText = QStringLiteral("Nie znaleziono odpowiadającego tekstu!");

int TextSearch::SearchEditorText(const QString &text, const QString &word, int from,
                                 bool matchCase, bool wholeWord)
{
    if (word.isEmpty())
        return -1;
    const qsizetype start = qMax(from, 1) - 1;
    if (start >= text.size())
        return -1;
    const QString haystack = matchCase ? text : EditorText::lowerAscii(text);
    const QString needle = matchCase ? word : EditorText::lowerAscii(word);
    for (qsizetype at = haystack.indexOf(needle, start); at >= 0;
         at = haystack.indexOf(needle, at + 1)) {
        if (!wholeWord || boundedAt(haystack, at, needle.size()))
            return int(at);
    }
    return -1;
}

void TextSearch::findNext(THTMLCodeEdit &edit, TFindDialog &dialog)
{
    const int length = EditorText::selLength(edit);
    const int from = length == 0 ? 1 : EditorText::selStart(edit) + length + 1;
    // The search text goes through the document's character set, so that it
    // finds what the editor shows.
    const QString word = edit.codePage().toEditorText(dialog.findText());
    const int r = SearchEditorText(EditorText::wholeText(edit), word, from, dialog.matchCase(),
                                   dialog.wholeWord());
    if (r < 0) {
        dialog.close();
        QMessageBox box(QMessageBox::NoIcon, QString(), NotFoundText, QMessageBox::Ok,
                        edit.window());
        box.exec();
        return;
    }
    edit.window()->activateWindow();
    edit.setFocus();
    EditorText::setSelection(edit, r, int(word.size()));
}
