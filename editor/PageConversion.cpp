// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PageConversion.h"

#include "text/CharsetDeclaration.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/NationalLetters.h"
#include "page/PageDocument.h"

namespace {

// Replaces, line by line, the stretch from the first to the last character
// that page lacks by its fit text: only what changes is touched.
void fitLines(PageDocument &document, PageDocument::EditGroup &group, const CodePage &page)
{
    for (PageDocument::Line line = document.firstLine(); line.isValid(); line = line.next()) {
        const QString text = line.text();
        const qsizetype first = page.firstUnheld(text);
        if (first < 0)
            continue;
        qsizetype end = text.size();
        while (end > first && page.holds(QStringView(text).sliced(end - 1, 1)))
            --end;
        // A surrogate pair is taken whole.
        if (end < text.size() && text[end - 1].isHighSurrogate())
            ++end;
        group.replace(line.position() + int(first), int(end - first),
                      page.toEditorText(QStringView(text).sliced(first, end - first)));
    }
}

// The declaration the first bytes hold, rewritten to name the set; else a
// META line after the first "<HEAD>". Returns the name the page then
// declares (empty when it has neither).
QString declare(PageDocument &document, PageDocument::EditGroup &group, const CodePage &page)
{
    const int lead = qMin(int(CharsetDeclaration::PrescanBytes), document.positionCount() - 1);
    const QString text = document.text(0, document.offsetFromPosition(lead));
    const auto found
        = CharsetDeclaration::find(QStringView(text).first(CharsetDeclaration::prescanLength(text, page)));
    const QString label = PageConversion::labelOf(page.set());
    if (found) {
        if (found->set == page.set())
            return found->label;
        const int from = document.positionFromOffset(int(found->at));
        group.replace(from, document.positionFromOffset(int(found->at + found->length)) - from, label);
        return label;
    }
    const int head = document.headMarks().firstHeadOffset();
    if (head < 0)
        return {};
    group.replace(document.positionFromOffset(head + 6), 0,
                  QLatin1Char('\n') + PageConversion::declarationLine(page.set()));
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
    PageDocument &document = editor.page();
    const THTMLCodeEdit::Place before = editor.caret();
    const int revision = document.revision();
    const CodePage setBefore = document.codePage();
    const QString declaredBefore = document.declaredName();
    // Opened at the caret, the step's undoing comes back there.
    editor.editAtCaret([&] {
        PageDocument::EditGroup group(document);
        // The set first: undone last, after the text it was written for.
        document.changeCodePage(page, document.declaredName());
        fitLines(document, group, page);
        document.changeCodePage(page, declare(document, group, page));
    });
    // A page already in the set, declaring it, gets no undo step to mark.
    const bool changed = document.revision() != revision || !(document.codePage() == setBefore)
                         || document.declaredName() != declaredBefore;
    if (changed)
        editor.markStepPlace(before, editor.caret());
}
