// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageCommands.h"

#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"
#include "page/PageDocument.h"

#include <QPlainTextEdit>

void PageCommands::InsertAtDocumentStart(InsertionRoad &road, const QString &text)
{
    QPlainTextEdit &edit = road.editor();
    road.StageText(text);
    EditorText::setCaret(edit, 0);
    road.Paste();
    // Selecting "HEAD>" and pressing Right lands past its line break.
    const QStringView tag = u"<HEAD>";
    const int head = road.page().find(tag);
    if (head >= 0) {
        EditorText::setSelection(edit, head + 1, int(tag.size()) - 1);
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
