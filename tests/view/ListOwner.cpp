// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListOwner.h"

#include "view/ListText.h"
#include "view/TextView.h"

ListOwner::ListOwner(TextView &view, ListText &text)
    : m_view(view)
    , m_text(text)
{
    connect(&view, &TextView::editRequested, this, &ListOwner::apply);
    connect(&view, &TextView::standardActionRequested, this,
            [this](QKeySequence::StandardKey key) { actions.append(key); });
}

void ListOwner::apply(const ViewEdit &edit)
{
    edits.append(edit);
    ViewPosition caret;
    if (edit.from.line == edit.to.line && !edit.text.contains(u'\n')) {
        m_text.replaceInLine(edit.from.line, edit.from.column, edit.to.column - edit.from.column, edit.text);
        caret = {edit.from.line, edit.from.column + edit.text.size()};
    } else {
        const QString head = m_text.lineText(edit.from.line).left(edit.from.column);
        const QString tail = m_text.lineText(edit.to.line).mid(edit.to.column);
        const QStringList lines = (head + edit.text + tail).split(u'\n');
        m_text.replaceLines(edit.from.line, edit.to.line - edit.from.line + 1, lines);
        caret = {edit.from.line + int(lines.size()) - 1, lines.last().size() - tail.size()};
    }
    m_view.setCaret(caret);
    m_view.setSelection(caret, caret);
}
