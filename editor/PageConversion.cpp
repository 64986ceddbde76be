// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PageConversion.h"

#include "text/CharsetDeclaration.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/NationalLetters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Replaces, line by line, the stretch from the first to the last character
// that page lacks by its fit text: only what changes is touched.
void fitLines(QTextDocument &document, QTextCursor &cursor, const CodePage &page)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        const qsizetype first = page.firstUnheld(line);
        if (first < 0)
            continue;
        qsizetype end = line.size();
        while (end > first && page.holds(QStringView(line).sliced(end - 1, 1)))
            --end;
        // A surrogate pair is taken whole.
        if (end < line.size() && line[end - 1].isHighSurrogate())
            ++end;
        cursor.setPosition(block.position() + int(first));
        cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
        cursor.insertText(page.toEditorText(QStringView(line).sliced(first, end - first)));
    }
}

// The declaration the first bytes hold, rewritten to name the set; else a
// META line after the first "<HEAD>". Returns the name the page then
// declares (empty when it has neither).
QString declare(THTMLCodeEdit &editor, QTextCursor &cursor, const CodePage &page)
{
    QTextDocument &document = *editor.document();
    QTextCursor lead(&document);
    lead.setPosition(qMin(int(CharsetDeclaration::PrescanBytes), document.characterCount() - 1),
                     QTextCursor::KeepAnchor);
    const QString text = EditorText::withCrLf(lead.selectedText());
    const auto found
        = CharsetDeclaration::find(QStringView(text).first(CharsetDeclaration::prescanLength(text, page)));
    const QString label = PageConversion::labelOf(page.set());
    if (found) {
        if (found->set == page.set())
            return found->label;
        cursor.setPosition(EditorText::positionFromOffset(document, int(found->at)));
        cursor.setPosition(EditorText::positionFromOffset(document, int(found->at + found->length)),
                           QTextCursor::KeepAnchor);
        cursor.insertText(label);
        return label;
    }
    const int head = editor.headMarks().firstHeadOffset();
    if (head < 0)
        return {};
    cursor.setPosition(EditorText::positionFromOffset(document, head + 6));
    cursor.insertText(QLatin1Char('\n') + PageConversion::declarationLine(page.set()));
    return label;
}

} // namespace

QString PageConversion::labelOf(CodePage::Set set)
{
    switch (set) {
    case CodePage::Set::Utf8: return QStringLiteral("utf-8");
    case CodePage::Set::Windows1250: return QStringLiteral("windows-1250");
    case CodePage::Set::Iso8859_2: break;
    }
    return QStringLiteral("iso-8859-2");
}

QString PageConversion::declarationLine(CodePage::Set set)
{
    QString line = NationalLetters::CharsetLine;
    return line.replace(QLatin1String("iso-8859-2"), labelOf(set));
}

void PageConversion::convert(THTMLCodeEdit &editor, CodePage::Set to)
{
    const CodePage page(to);
    QTextDocument &document = *editor.document();
    const THTMLCodeEdit::Place before = THTMLCodeEdit::placeOf(editor.textCursor());
    const int itemsBefore = document.availableUndoSteps();
    // Opened at the caret, the step's undoing comes back there.
    QTextCursor cursor = editor.textCursor();
    cursor.beginEditBlock();
    // The set first: undone last, after the text it was written for.
    editor.changeCodePage(page, editor.declaredName());
    fitLines(document, cursor, page);
    editor.changeCodePage(page, declare(editor, cursor, page));
    cursor.endEditBlock();
    if (document.availableUndoSteps() != itemsBefore)
        editor.markStepPlace(before, THTMLCodeEdit::placeOf(editor.textCursor()));
}
