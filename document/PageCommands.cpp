// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageCommands.h"

#include "document/BodyForm.h"
#include "document/FramesForm.h"
#include "document/PageMarkup.h"
#include "editor/InsertionRoad.h"
#include "text/TextScan.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void PageCommands::InsertAtDocumentStart(InsertionRoad &road, const QString &text)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(text);
    QTextCursor start(edit.document());
    edit.setTextCursor(start);
    road.Paste();
    // Selecting "HEAD>" and pressing Right lands past its line break.
    const QTextCursor head = TextScan::select(*edit.document(), u"<HEAD>");
    if (!head.isNull()) {
        QTextCursor tag = head;
        tag.setPosition(head.selectionStart() + 1);
        tag.setPosition(head.selectionEnd(), QTextCursor::KeepAnchor);
        edit.setTextCursor(tag);
        road.SendEditorKey(InsertionRoad::Right);
    }
    road.RestoreClipboard();
}

void PageCommands::Zwykly(InsertionRoad &road, TBodyOptions &body)
{
    if (body.exec() != QDialog::Accepted)
        return;
    InsertAtDocumentStart(road, PageMarkup::plainPage(body.BodyStartTag()));
}

void PageCommands::Ramki(InsertionRoad &road, TFramesOptions &frames)
{
    if (frames.exec() != QDialog::Accepted)
        return;
    InsertAtDocumentStart(road, PageMarkup::framesetPage(frames.fields()));
}

void PageCommands::RamkiZwyk(InsertionRoad &road, TFramesOptions &frames, TBodyOptions &body)
{
    if (frames.exec() != QDialog::Accepted)
        return;
    const PageMarkup::FramesetFields layout = frames.fields();
    if (body.exec() != QDialog::Accepted)
        return;
    InsertAtDocumentStart(road, PageMarkup::framesetPageWithBody(layout, body.BodyStartTag()));
}
