// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StyleBlock.h"

#include "text/AsciiCase.h"
#include "editor/CaretGeometry.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "editor/InsertionRoad.h"
#include "page/PageDocument.h"
#include "text/TextScan.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace StyleBlock {

namespace {

const QString &CrLf = InsertionRoad::CrLf;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isBlankText(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isBlank);
}

// The text without blanks and line breaks: what must survive a rewrite.
QString inked(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (!isBlank(c) && c != u'\r' && c != u'\n')
            out += c;
    }
    return out;
}

// The opening tag as the writer writes it, or bare: any other attribute
// would be lost by a rewrite.
bool isPlainStyleTag(QStringView tag)
{
    const QString t = AsciiCase::upper(inked(tag));
    return t == u"<STYLE>" || t == u"<STYLETYPE=\"TEXT/CSS\">" || t == u"<STYLETYPE='TEXT/CSS'>"
           || t == u"<STYLETYPE=TEXT/CSS>";
}

// Line arithmetic over a text with CR LF breaks.
struct Lines {
    QStringView t;

    qsizetype end(qsizetype from) const
    {
        const qsizetype e = t.indexOf(u"\r\n", from);
        return e < 0 ? t.size() : e;
    }
    qsizetype next(qsizetype from) const
    {
        const qsizetype e = t.indexOf(u"\r\n", from);
        return e < 0 ? t.size() : e + 2;
    }
    QStringView line(qsizetype start) const { return t.mid(start, end(start) - start); }
};

// The first STYLE block's text through the line of its closing tag.
struct Located {
    bool found = false;
    bool closed = false;
    int offset = 0; // editor offset of the text's start
    QString text;
    qsizetype styleAt = 0;
};

// The block's text from the positions of its tags (-1: not there).
Located locateAt(const PageDocument &page, int open, int close)
{
    Located where;
    if (open < 0)
        return where;
    where.found = true;
    if (close < 0)
        return where;
    where.closed = true;
    const PageDocument::Line first = page.lineAt(open);
    const PageDocument::Line last = page.lineAt(close);
    where.styleAt = open - first.position();
    where.offset = page.offsetFromPosition(first.position());
    for (PageDocument::Line b = first; b.isValid(); b = b.next()) {
        where.text += b.text();
        if (b == last)
            break;
        where.text += CrLf;
    }
    if (last.next().isValid())
        where.text += CrLf;
    return where;
}

const QString OpenTag = QStringLiteral("<STYLE");
const QString CloseTag = QStringLiteral("</STYLE");

struct TagPositions {
    int open = -1;
    int close = -1;
};

TagPositions findTags(const PageDocument &page)
{
    TagPositions tags;
    tags.open = page.findPosition(OpenTag, 0);
    if (tags.open >= 0)
        tags.close = page.findPosition(CloseTag, tags.open + int(OpenTag.size()));
    return tags;
}

// Whether the reading was made of the document as it is now: the same
// revision and length, and its tags still where they were.
bool stillHolds(const PageDocument &page, const Reading &read)
{
    if (read.revision != page.revision() || read.characters != page.positionCount())
        return false;
    const auto tagAt = [&](int position, const QString &tag) {
        if (position < 0)
            return true;
        const PageDocument::Line line = page.lineAt(position);
        const QString upper = AsciiCase::upper(line.text().mid(position - line.position(), tag.size()));
        return upper == tag;
    };
    return tagAt(read.open, OpenTag) && tagAt(read.close, CloseTag);
}

// The end of the line before position when only blanks stand before it on
// its line, else position itself: the block's leading break then ends that line.
int afterLineAbove(const PageDocument &page, int position)
{
    const PageDocument::Line line = page.lineAt(position);
    const PageDocument::Line previous = line.previous();
    const int column = position - line.position();
    if (previous.isValid() && isBlankText(QStringView(line.text()).left(column)))
        return previous.position() + previous.length();
    return position;
}

// Where the new block goes: by "</HEAD>", else where the old block stood.
int insertionPosition(const PageDocument &page, int fallback)
{
    const int head = page.findPosition(u"</HEAD>", 0);
    return afterLineAbove(page, head < 0 ? fallback : head);
}

} // namespace

QString ruleLines(const QList<StyleRow> &rows)
{
    QString lines;
    for (const StyleRow &row : rows) {
        lines += QStringLiteral("      ") + row.selector
                 + CaretGeometry::MakeSpaces(10 - int(row.selector.size())) + QStringLiteral(" {")
                 + row.declarations + u'}' + CrLf;
    }
    return lines;
}

QString composeBlock(const QList<StyleRow> &rows)
{
    return CrLf + QStringLiteral("    <STYLE TYPE=\"text/css\">") + CrLf + QStringLiteral("    <!--")
           + CrLf + ruleLines(rows) + QStringLiteral("    -->") + CrLf
           + QStringLiteral("    </STYLE>");
}

Scan scan(QStringView t, qsizetype styleAt)
{
    Scan r;
    const Lines lines{t};
    const qsizetype n = t.size();

    // The opening tag alone on its line, or followed by the comment opening.
    const qsizetype tagEnd = t.indexOf(u'>', styleAt);
    if (tagEnd < 0 || tagEnd >= lines.end(styleAt)
        || !isPlainStyleTag(t.mid(styleAt, tagEnd + 1 - styleAt)))
        return r;
    const QString tagRest = inked(t.mid(tagEnd + 1, lines.end(styleAt) - tagEnd - 1));
    const bool commentOpened = tagRest == u"<!--";
    if (!tagRest.isEmpty() && !commentOpened)
        return r;

    qsizetype pos = lines.next(styleAt);
    while (pos < n && isBlankText(lines.line(pos)))
        pos = lines.next(pos);
    if (!commentOpened && pos < n && inked(lines.line(pos)) == u"<!--")
        pos = lines.next(pos);
    const qsizetype rulesStart = pos;

    // One rule a line: the selector up to a space, the declarations up to "}".
    for (;;) {
        if (pos >= n)
            return r;
        const QStringView line = lines.line(pos);
        if (line.contains(u"-->") || TextScan::indexIn(line, u"</STYLE", 0, false, false) >= 0)
            break;
        if (isBlankText(line)) {
            pos = lines.next(pos);
            continue;
        }
        qsizetype i = pos;
        while (i < n && t[i] == u' ')
            ++i;
        qsizetype j = i;
        while (j < n && t[j] != u' ')
            ++j;
        if (j >= n)
            return r;
        const QString selector = t.mid(i, j - i).toString();
        while (j < n && t[j] == u' ')
            ++j;
        if (j >= n)
            return r;
        const qsizetype from = j + 1; // over the "{"
        const qsizetype brace = t.indexOf(u'}', from);
        if (brace < 0)
            return r;
        QString declarations = t.mid(from, brace - from).toString();
        if (!declarations.endsWith(u' '))
            declarations += u' ';
        r.rows.append({selector, declarations});
        pos = lines.next(brace);
    }
    r.readEnd = pos;

    // The comment closing, if any, then the closing tag.
    const qsizetype close = TextScan::indexIn(t, u"</STYLE", pos, false, false);
    if (close < 0)
        return r;
    const QString beforeClose = inked(t.mid(pos, close - pos));
    if (!beforeClose.isEmpty() && beforeClose != u"-->")
        return r;
    qsizetype closeEnd = close + 7;
    while (closeEnd < n && isBlank(t[closeEnd]))
        ++closeEnd;
    if (closeEnd >= n || t[closeEnd] != u'>')
        return r;
    ++closeEnd;

    if (inked(t.mid(rulesStart, pos - rulesStart)) != inked(ruleLines(r.rows)))
        return r;

    // Whole lines go with their break; text beside the tags stays.
    r.carried = true;
    r.removeFrom = isBlankText(t.left(styleAt)) ? 0 : styleAt;
    r.removeTo = closeEnd;
    const qsizetype closeLineEnd = lines.end(closeEnd);
    if (r.removeFrom == 0 && isBlankText(t.mid(closeEnd, closeLineEnd - closeEnd)))
        r.removeTo = lines.next(closeEnd);
    return r;
}

Reading ReadStyleBlock(InsertionRoad &road)
{
    Reading reading;
    const PageDocument &page = road.page();
    const TagPositions tags = findTags(page);
    reading.revision = page.revision();
    reading.characters = page.positionCount();
    reading.open = tags.open;
    reading.close = tags.close;
    const Located where = locateAt(page, tags.open, tags.close);
    if (!where.found)
        return reading;
    reading.found = Found::ByHand;
    if (!where.closed)
        return reading;
    Scan s = scan(where.text, where.styleAt);
    if (!s.carried)
        return reading;
    reading.found = Found::Carried;
    reading.rows = std::move(s.rows);
    EditorText::setCaret(road.editor(), where.offset + int(s.readEnd));
    return reading;
}

void WriteStyleBlock(InsertionRoad &road, const QList<StyleRow> &rows, const Reading *read)
{
    QPlainTextEdit &edit = road.editor();
    const PageDocument &page = road.page();
    // One undo step that keeps the document's signals current on the way.
    EditBlock step(road);

    // Where the tags stand: from the reading while the document is as it
    // was read, else looked for again.
    TagPositions tags;
    if (read && stillHolds(page, *read))
        tags = {read->open, read->close};
    else
        tags = findTags(page);

    // Store positions, as insertionPosition takes them.
    int fallback = page.positionFromOffset(EditorText::selStart(edit));
    const Located where = locateAt(page, tags.open, tags.close);
    if (where.closed) {
        const Scan s = scan(where.text, where.styleAt);
        if (s.carried) {
            EditorText::setSelection(edit, where.offset + int(s.removeFrom),
                                     int(s.removeTo - s.removeFrom));
            road.SendEditorKey(InsertionRoad::Delete);
            fallback = page.positionFromOffset(EditorText::selStart(edit));
        }
    }
    road.setCaret(insertionPosition(page, fallback));
    road.InsertAtCaret(composeBlock(rows));
}

} // namespace StyleBlock
