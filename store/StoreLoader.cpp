// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StoreLoader.h"

#include "store/LineScan.h"

namespace {

// As TextStore makes its blocks: closed after this many lines or
// characters, at a line end.
constexpr qsizetype BlockLines = 128;
constexpr qsizetype BlockCharacters = 64 * 1024;

// Where the bytes stop being whole UTF-8 sequences: the start of a lead
// byte among the last three whose sequence runs past the end, else the end.
qsizetype wholeSequences(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
        const uchar b = uchar(bytes[i]);
        if ((b & 0xC0) == 0x80)
            continue;
        const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return i + length > n ? i : n;
    }
    return n;
}

} // namespace

StoreLoader::StoreLoader(TextStore &store, CodePage codePage) : m_store(store), m_codePage(codePage)
{
    m_block.starts.push_back(0);
}

void StoreLoader::append(QStringView chunk)
{
    if (chunk.isEmpty())
        return;
    const LineEnds::Count count = LineEnds::count(chunk);
    m_breaks.feeds += count.feeds;
    m_breaks.returns += count.returns;
    const qsizetype n = chunk.size();
    qsizetype i = m_afterReturn && chunk[0] == u'\n' ? 1 : 0;
    m_afterReturn = false;
    while (i < n) {
        qsizetype j = LineScan::nextBreak(chunk, i);
        appendRun(chunk.sliced(i, j - i));
        if (j == n)
            break;
        if (chunk[j] == u'\r') {
            if (j + 1 < n && chunk[j + 1] == u'\n')
                ++j;
            else if (j + 1 == n)
                m_afterReturn = true;
        }
        endLine();
        i = j + 1;
    }
}

void StoreLoader::appendBytes(QByteArrayView bytes)
{
    if (m_codePage.set() != CodePage::Set::Utf8) {
        append(m_codePage.decode(bytes));
        return;
    }
    QByteArray joined;
    if (!m_carry.isEmpty()) {
        joined = m_carry + bytes.toByteArray();
        bytes = joined;
    }
    const qsizetype whole = wholeSequences(bytes);
    append(m_codePage.decode(bytes.first(whole)));
    m_carry = bytes.sliced(whole).toByteArray();
}

void StoreLoader::finish()
{
    if (!m_carry.isEmpty()) {
        append(m_codePage.decode(m_carry));
        m_carry.clear();
    }
    // The store's own break after the last line.
    m_block.text += u'\n';
    closeBlock();
    m_store.adoptBlocks(std::move(m_blocks));
    m_blocks.clear();
    m_block = TextStore::Block();
    m_block.starts.push_back(0);
    m_afterReturn = false;
    m_breaks = {};
}

void StoreLoader::appendRun(QStringView run)
{
    if (run.isEmpty())
        return;
    QString &text = m_block.text;
    const qsizetype size = text.size() + run.size();
    // An eighth more than asked: a long line grows seldom and stays within
    // 1.125 times its size.
    if (size > text.capacity())
        text.reserve(std::max<qsizetype>(size + size / 8, 4096));
    text += run;
}

void StoreLoader::endLine()
{
    m_block.text += u'\n';
    const qsizetype lineEnd = m_block.text.size();
    if (qsizetype(m_block.starts.size()) >= BlockLines || lineEnd >= BlockCharacters)
        closeBlock();
    else
        m_block.starts.push_back(qint32(lineEnd));
}

void StoreLoader::closeBlock()
{
    TextStore::Block block;
    // A block of ordinary lines is copied to its size; a long line keeps
    // its string, which has grown by an eighth at most.
    if (m_block.text.size() <= 2 * BlockCharacters)
        block.text = QString(m_block.text.constData(), m_block.text.size());
    else
        block.text = std::move(m_block.text);
    block.starts.assign(m_block.starts.begin(), m_block.starts.end());
    m_blocks.push_back(std::move(block));
    // The building block keeps its room for the next one.
    m_block.text.resize(0);
    m_block.starts.clear();
    m_block.starts.push_back(0);
}
