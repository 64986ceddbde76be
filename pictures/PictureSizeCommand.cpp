// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureSizeCommand.h"

#include "editor/EditBlock.h"
#include "editor/InsertionRoad.h"
#include "page/PageDocument.h"
#include "pictures/ImageTag.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureSource.h"

#include <QPlainTextEdit>

namespace {

// How far around the caret's line a tag's start or end may lie.
constexpr int Reach = 64;

// The page's text around its caret, from the start of a line; in offsets.
struct Stretch {
    int from = 0;
    QString text;
};

Stretch aroundLine(const PageDocument &page, int caretLine)
{
    const int first = qMax(0, caretLine - Reach);
    const int last = qMin(page.lineCount() - 1, caretLine + Reach);
    const int from = page.lineStart(first);
    return {from, page.text(from, page.offset(last, page.line(last).length()))};
}

// Makes the edits from the last to the first, so that each one's offset
// still holds when it is made.
void rewrite(InsertionRoad &road, int tagOffset, const QList<ImageTag::Edit> &edits)
{
    const PageDocument &page = road.page();
    for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
        const int from = page.positionFromOffset(tagOffset + e->at);
        const int to = page.positionFromOffset(tagOffset + e->at + e->removed);
        road.select(from, to - from);
        road.InsertAtCaret(e->added);
    }
}

} // namespace

std::optional<PictureError> PictureSizeCommand::Wymiaryobrazka(InsertionRoad &road, const Fields &fields)
{
    const PageDocument &page = road.page();
    const int caret = page.offsetFromPosition(road.editor().textCursor().position());
    const Stretch stretch = aroundLine(page, page.lineColumn(caret).line);
    const auto tag = ImageTag::around(stretch.text, caret - stretch.from);
    if (!tag)
        return PictureError{PictureError::Cause::NotInTag, {}, {}};
    const QStringView tagText = QStringView(stretch.text).sliced(tag->start, tag->end - tag->start);
    const auto src = ImageTag::source(tagText);
    if (!src)
        return PictureError{PictureError::Cause::NoSource, {}, {}};
    const FileResult<QString, PictureError> path = PictureSource::path(*src, fields.documentPath);
    if (!path.ok())
        return path.error();
    const FileResult<PictureFile::Size, PictureError> size = PictureFile::size(path.value());
    if (!size.ok())
        return size.error();

    const QList<ImageTag::Edit> edits = ImageTag::sizeEdits(tagText, size.value().width, size.value().height);
    if (ImageTag::applied(tagText, edits) == tagText)
        return std::nullopt;
    const int tagOffset = stretch.from + tag->start;
    EditBlock step(road);
    rewrite(road, tagOffset, edits);
    road.setCaret(page.positionFromOffset(tagOffset + ImageTag::movedCaret(caret - tagOffset, edits)));
    return std::nullopt;
}
