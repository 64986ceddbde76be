// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageCommands.h"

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

void PageCommands::Zwykly(InsertionRoad &road, const PageMarkup::BodyFields &body)
{
    InsertAtDocumentStart(road, PageMarkup::plainPage(PageMarkup::BodyStartTag(body)));
}

void PageCommands::Ramki(InsertionRoad &road, const PageMarkup::FramesetFields &frames)
{
    InsertAtDocumentStart(road, PageMarkup::framesetPage(frames));
}

void PageCommands::RamkiZwyk(InsertionRoad &road, const PageMarkup::FramesetFields &frames,
                             const PageMarkup::BodyFields &body)
{
    InsertAtDocumentStart(road,
                          PageMarkup::framesetPageWithBody(frames, PageMarkup::BodyStartTag(body)));
}
