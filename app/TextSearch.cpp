#include "app/TextSearch.h"

#include "app/FindDialog.h"
#include "engine/CodePage.h"
#include "engine/EditorText.h"
#include "engine/HTMLCodeEdit.h"
#include "engine/NationalLetters.h"

#include <QMessageBox>

namespace {

// Bytes 0xA0 to 0xBF that are letters when the document is read as
// ISO-8859-2, as typed Polish letters are stored ("±" on screen is "ą").
constexpr quint32 kIsoLettersA0 = (1u << 0x01) | (1u << 0x03) | (1u << 0x05) | (1u << 0x06)
                                  | (1u << 0x09) | (1u << 0x0A) | (1u << 0x0B) | (1u << 0x0C)
                                  | (1u << 0x0E) | (1u << 0x0F) | (1u << 0x11) | (1u << 0x13)
                                  | (1u << 0x15) | (1u << 0x16) | (1u << 0x19) | (1u << 0x1A)
                                  | (1u << 0x1B) | (1u << 0x1C) | (1u << 0x1E) | (1u << 0x1F);

bool isWordChar(QChar c)
{
    if (c == u'_' || c.isLetterOrNumber())
        return true;
    const int b = CodePage::byteForChar(c);
    return b >= 0xA0 && b <= 0xBF && (kIsoLettersA0 >> (b - 0xA0)) & 1u;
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

void TextSearch::FindNext(THTMLCodeEdit &edit, TFindDialog &dialog)
{
    const int length = EditorText::selLength(edit);
    const int from = length == 0 ? 1 : EditorText::selStart(edit) + length + 1;
    // A Polish letter typed into the dialog is looked for as the editor stores it.
    const QString word = NationalLetters::TypedText(dialog.findText());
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
