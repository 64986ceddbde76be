// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/HeadElements.h"

#include "editor/EditBlock.h"
#include "page/HeadMarks.h"
#include "editor/InsertionRoad.h"
#include "page/PageDocument.h"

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

bool endsItsLine(const PageDocument &page, int position)
{
    const PageDocument::Line line = page.lineAt(position);
    return position == line.position() + line.length();
}

// The position behind the first match of an ASCII tag at or after from,
// letter case ignored; -1 when there is none.
int behind(const PageDocument &page, QStringView tag, int from)
{
    const int at = page.findPosition(tag, qMax(0, from));
    return at < 0 ? -1 : at + int(tag.size());
}

// Removes the first title element: from its line's start when only blanks
// stand before "<TITLE", else from its "<"; through the ">" of the first
// "</TITLE" after it, and the line break when the title ends its line.
// Without a closing tag nothing is removed.
void removeTitle(InsertionRoad &road)
{
    const PageDocument &page = road.page();
    const QStringView openTag = u"<TITLE";
    const int open = behind(page, openTag, 0);
    if (open < 0)
        return;
    const int close = behind(page, u"</TITLE", open);
    if (close < 0)
        return;
    const int closing = behind(page, u">", close);
    if (closing < 0)
        return;

    int start = open - int(openTag.size());
    const PageDocument::Line line = page.lineAt(start);
    if (onlyBlanks(QStringView(line.text()).left(start - line.position())))
        start = line.position();
    int end = closing;
    if (endsItsLine(page, end) && page.lineAt(end).next().isValid())
        ++end;

    road.select(start, end - start);
    road.SendEditorKey(InsertionRoad::Delete);
}

// Writes line (without its line break) as the first line inside the head:
// at the start of the line after "<HEAD>" when the tag ends its line, else
// right after the tag with a line break of its own before it.
void insertHeadLine(InsertionRoad &road, const QString &line)
{
    const PageDocument &page = road.page();
    const int after = behind(page, u"<HEAD>", 0);
    if (after < 0)
        return;
    const PageDocument::Line next = page.lineAt(after).next();
    if (endsItsLine(page, after) && next.isValid()) {
        road.setCaret(next.position());
        road.InsertAtCaret(line + CrLf);
        return;
    }
    road.setCaret(after);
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
