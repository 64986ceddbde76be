// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/EditCommands.h"

#include "search/FindDialog.h"
#include "search/GoToLineDialog.h"
#include "search/HitClearance.h"
#include "search/ReplaceDialog.h"
#include "search/TextSearch.h"
#include "editor/HTMLCodeEdit.h"


EditCommands::EditCommands(THTMLCodeEdit &edit, QWidget &window)
    : QObject(&window), m_edit(edit), m_window(window)
{
}

void EditCommands::showFind(TFindDialog &dialog)
{
    if (m_find != &dialog) {
        m_find = &dialog;
        // Closed, the editor has the focus and the hit selected.
        connect(&dialog, &QDialog::finished, &m_edit, [this] { m_edit.setFocus(); });
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void EditCommands::rememberFind(const TFindDialog &dialog)
{
    m_last = dialog.fields();
}

bool EditCommands::findAgain(bool backward)
{
    if (m_last.findText.isEmpty())
        return false;
    SearchFields fields = m_last;
    fields.backward = backward;
    report(TextSearch::findFromCaret(m_edit, fields), backward);
    keepDialogsClear();
    return true;
}

void EditCommands::keepDialogsClear()
{
    for (QWidget *dialog : {static_cast<QWidget *>(m_find), static_cast<QWidget *>(m_replace)}) {
        if (dialog)
            HitClearance::keepClear(*dialog, m_edit);
    }
}

void EditCommands::showReplace()
{
    TReplaceDialog &dialog = replaceDialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

TReplaceDialog &EditCommands::replaceDialog()
{
    if (!m_replace) {
        m_replace = new TReplaceDialog(&m_window);
        connect(m_replace, &TReplaceDialog::findNext, this, &EditCommands::replaceFind);
        connect(m_replace, &TReplaceDialog::replace, this, &EditCommands::replaceOne);
        connect(m_replace, &TReplaceDialog::replaceAll, this, &EditCommands::replaceEvery);
        // Closed, the editor has the focus and the last hit selected.
        connect(m_replace, &QDialog::finished, &m_edit, [this] { m_edit.setFocus(); });
    }
    return *m_replace;
}

void EditCommands::replaceFind()
{
    m_last = m_replace->fields();
    report(TextSearch::findFromCaret(m_edit, m_last), m_last.backward);
    keepDialogsClear();
}

void EditCommands::replaceOne()
{
    m_last = m_replace->fields();
    report(TextSearch::replaceNext(m_edit, m_last), m_last.backward);
    keepDialogsClear();
}

void EditCommands::replaceEvery()
{
    m_last = m_replace->fields();
    const TextSearch::Outcome outcome = TextSearch::replaceAll(m_edit, m_last);
    if (!outcome.error)
        emit noted(QStringLiteral("Zamieniono wystąpień: %1").arg(outcome.replaced));
    else
        report(outcome, false);
}

void EditCommands::report(const TextSearch::Outcome &outcome, bool backward)
{
    QStringList notes;
    if (outcome.error)
        notes << outcome.error->message();
    if (outcome.replaced > 0)
        notes << QStringLiteral("Zamieniono wystąpień: %1").arg(outcome.replaced);
    if (!outcome.error && !outcome.found)
        notes << TextSearch::NotFoundText;
    else if (outcome.wrapped)
        notes << (backward ? QStringLiteral("Początek tekstu: szukanie od końca")
                           : QStringLiteral("Koniec tekstu: szukanie od początku"));
    emit noted(notes.join(QStringLiteral("; ")));
}

TGoToLineDialog &EditCommands::goToLineDialog()
{
    if (!m_goToLine)
        m_goToLine = new TGoToLineDialog(&m_window);
    return *m_goToLine;
}

void EditCommands::goToLine()
{
    TGoToLineDialog &dialog = goToLineDialog();
    const PageDocument &page = m_edit.page();
    dialog.setFields({m_edit.caretLine() + 1, page.lineCount()});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int line = dialog.fields().line - 1;
    if (line < 0 || line >= page.lineCount())
        return;
    m_edit.setCaretInLine(line, 0);
    m_edit.centerCursor();
    m_edit.setFocus();
}
