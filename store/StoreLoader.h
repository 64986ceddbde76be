// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextStore.h"
#include "text/CodePage.h"
#include "text/LineEnds.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Loads a whole text into a store chunk by chunk, with no string of the
// whole text on the way: the blocks and their line starts are built as the
// chunks come, and the store takes them at finish() (one contentsChange,
// no history, clean). CR LF, LF and lone CR each end a line, a CR LF cut
// between two chunks too; a UTF-8 sequence cut at a chunk's end waits for
// the next chunk.
class StoreLoader
{
public:
    // codePage decodes what appendBytes gets.
    explicit StoreLoader(TextStore &store, CodePage codePage = CodePage());

    // Editor characters, the next stretch of the text.
    void append(QStringView chunk);
    // File bytes in the code page (after any byte order mark).
    void appendBytes(QByteArrayView bytes);
    // The text is complete: the store holds it.
    void finish();

    // The text's line-break characters as they came (before they became
    // "\n"), as LineEnds::count counts them.
    const LineEnds::Count &breaks() const { return m_breaks; }

private:
    void appendRun(QStringView run);
    void endLine();
    void closeBlock();

    TextStore &m_store;
    CodePage m_codePage;
    std::vector<TextStore::Block> m_blocks;
    TextStore::Block m_block;
    // The last chunk ended in a CR: an LF opening the next one is its pair.
    bool m_afterReturn = false;
    // The bytes of a UTF-8 sequence cut at the last chunk's end.
    QByteArray m_carry;
    LineEnds::Count m_breaks;
};
