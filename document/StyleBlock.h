// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/StyleRows.h"

#include <QList>
#include <QString>

class InsertionRoad;

// The document's STYLE block: read into style rows, written back in one
// layout. A block is rewritten only when its rules come back whole.
namespace StyleBlock {

// The rule lines of the written layout, each ending with CR LF.
QString ruleLines(const QList<StyleRow> &rows);
// The whole block: a line break, the STYLE and comment lines, the rule lines,
// and "    </STYLE>" without a line break after it.
QString composeBlock(const QList<StyleRow> &rows);

// What a look at a block's text finds. Positions count into that text.
struct Scan {
    bool carried = false; // the rows give back every rule of the block
    QList<StyleRow> rows;
    qsizetype readEnd = 0;   // start of the line where reading stopped
    qsizetype removeFrom = 0; // the span the new block replaces
    qsizetype removeTo = 0;
};
// Reads text, which runs from the start of the "<STYLE" line (styleAt its
// "<") through the line of the first "</STYLE" after it and that line's
// break, if any.
Scan scan(QStringView text, qsizetype styleAt);

enum class Found { None, Carried, ByHand };
struct Reading {
    Found found = Found::None;
    QList<StyleRow> rows;
    // Where the tags stood (Qt positions, -1 for none) in the document as it
    // was read, so that writing it back unchanged needs no second search.
    int revision = -1;
    int characters = -1;
    int open = -1;
    int close = -1;
};
// The first STYLE block's rows; the caret goes where reading stopped. A block
// that cannot be carried whole is found ByHand and the caret stays.
Reading ReadStyleBlock(InsertionRoad &road);
// Replaces the first STYLE block (when it is carried whole) by the rows'
// block at the end of the head; the caret ends after the block. A reading
// of the same document, still unchanged, tells where its block stands.
void WriteStyleBlock(InsertionRoad &road, const QList<StyleRow> &rows, const Reading *read = nullptr);

} // namespace StyleBlock
