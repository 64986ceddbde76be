// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The IMG start tag around the caret, its SRC, and the few edits that make
// its WIDTH and HEIGHT name a size, every other character of it kept.
namespace ImageTag {

// A start tag in a stretch of text, by offsets in that stretch: from its
// '<' to just past its '>'.
struct Tag {
    int start = 0;
    int end = 0;
};

// The complete IMG tag (any letter case) that holds caret in text: the
// caret between its '<' and its '>', else right after its '>' or right at
// its '<'. text is read with the HTML lexer from plain text, so that a tag
// in a comment or a script, or a '>' in a quoted value, counts for nothing.
std::optional<Tag> around(QStringView text, int caret);

// The value of tag's first SRC attribute without its quotes, with its
// character references decoded; none when tag has no SRC with a value.
std::optional<QString> source(QStringView tag);

// One change of a tag's text: removed characters at at give way to added.
struct Edit {
    int at = 0;
    int removed = 0;
    QString added;
    bool operator==(const Edit &) const = default;
};

// The edits, in the order of the text, that put WIDTH="width" and
// HEIGHT="height" into tag: each value there (any quotes, any letter case
// of the name, a name without a value) replaced, a missing one added after
// SRC's value (or before the closing '>' or "/>"). Added names are upper
// case after IMG, lower after img, capitalised after another spelling.
QList<Edit> sizeEdits(QStringView tag, qint64 width, qint64 height);

// text with edits made.
QString applied(QStringView text, const QList<Edit> &edits);

// Where a caret at offset in text stands after edits: moved with the text
// before it, at the end of a change it stood inside.
int movedCaret(int offset, const QList<Edit> &edits);

} // namespace ImageTag
