// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/HeadElements.h"

#include "editor/EditBlock.h"
#include "page/HeadMarks.h"
#include "editor/InsertionRoad.h"
#include "text/TextScan.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString &CrLf = InsertionRoad::CrLf;

bool onlyBlanks(QStringView text)
{
    for (QChar c : text) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

bool endsItsLine(const QTextDocument &document, int position)
{
    const QTextBlock block = document.findBlock(position);
    return position == block.position() + block.length() - 1;
}

// Removes the first title element: from its line's start when only blanks
// stand before "<TITLE", else from its "<"; through the ">" of the first
// "</TITLE" after it, and the line break when the title ends its line.
// Without a closing tag nothing is removed.
void removeTitle(InsertionRoad &road)
{
    QPlainTextEdit &edit = road.editor();
    const QTextDocument &document = *edit.document();
    const QTextCursor open = TextScan::select(document, u"<TITLE");
    if (open.isNull())
        return;
    const QTextCursor close = TextScan::select(document, u"</TITLE", open.selectionEnd());
    if (close.isNull())
        return;
    const QTextCursor closing = TextScan::select(document, u">", close.selectionEnd());
    if (closing.isNull())
        return;

    const QTextBlock line = open.block();
    int start = open.selectionStart();
    if (onlyBlanks(QStringView(line.text()).left(start - line.position())))
        start = line.position();
    int end = closing.selectionEnd();
    if (endsItsLine(document, end) && document.findBlock(end).next().isValid())
        ++end;

    QTextCursor span(edit.document());
    span.setPosition(start);
    span.setPosition(end, QTextCursor::KeepAnchor);
    edit.setTextCursor(span);
    road.SendEditorKey(InsertionRoad::Delete);
}

// Writes line (without its line break) as the first line inside the head:
// at the start of the line after "<HEAD>" when the tag ends its line, else
// right after the tag with a line break of its own before it.
void insertHeadLine(InsertionRoad &road, const QString &line)
{
    QPlainTextEdit &edit = road.editor();
    const QTextDocument &document = *edit.document();
    const QTextCursor head = TextScan::select(document, u"<HEAD>");
    if (head.isNull())
        return;
    const int after = head.selectionEnd();
    QTextCursor caret(edit.document());
    const QTextBlock next = head.block().next();
    if (endsItsLine(document, after) && next.isValid()) {
        caret.setPosition(next.position());
        edit.setTextCursor(caret);
        road.InsertAtCaret(line + CrLf);
        return;
    }
    caret.setPosition(after);
    edit.setTextCursor(caret);
    road.InsertAtCaret(CrLf + line + CrLf);
}

void answeredHeadLine(InsertionRoad &road, const QString &line)
{
    EditBlock step(road);
    insertHeadLine(road, line);
}

} // namespace

bool HeadElements::headCondition(const HeadMarks &marks)
{
    return marks.hasHead() && marks.hasHeadEnd();
}

void HeadElements::Tytustrony(InsertionRoad &road, const QString &title)
{
    // The removal and the new line are one undo step.
    EditBlock step(road);
    removeTitle(road);
    insertHeadLine(road, QStringLiteral("    <Title>") + title + QStringLiteral("</Title>"));
}

void HeadElements::Wersjastrony(InsertionRoad &road, const QString &version)
{
    answeredHeadLine(road, QStringLiteral("    <nextid n=\"") + version + QStringLiteral("\">"));
}

void HeadElements::Podstawaadresowania(InsertionRoad &road, const QString &address)
{
    answeredHeadLine(road, QStringLiteral("    <BASE href=\"") + address + QStringLiteral("\">"));
}

void HeadElements::metaISO(InsertionRoad &road)
{
    insertHeadLine(road, QStringLiteral("    <meta http-equiv=\"content-type\" "
                                        "content=\"text/html; charset=iso-8859-2\">"));
}
