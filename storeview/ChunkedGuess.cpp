// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/ChunkedGuess.h"

#include "text/CharsetDeclaration.h"

namespace {

using Set = CodePage::Set;

// Where the bytes stop being whole UTF-8 sequences: the start of a lead
// byte among the last three whose sequence runs past the end, else the end.
// In valid UTF-8 a lead byte starts a sequence, so the bytes before it and
// from it on are valid each exactly when they are valid together.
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

ChunkedGuess::ChunkedGuess(QByteArrayView start)
{
    if (start.startsWith(CodePage::ByteOrderMark)) {
        m_settled = CharsetGuess::Choice{CodePage(Set::Utf8, true), {}};
        return;
    }
    const auto declared = CharsetDeclaration::find(start);
    m_label = declared ? declared->label : QString();
    if (declared && declared->set)
        m_settled = CharsetGuess::Choice{CodePage(*declared->set), m_label};
}

void ChunkedGuess::add(const QByteArray &chunk)
{
    if (chunk.isEmpty() || m_settled)
        return;
    if (!m_pending.isEmpty()) {
        CharsetGuess::countBytes(m_pending, m_before, uchar(chunk.front()), m_counts);
        m_before = uchar(m_pending.back());
    }
    m_pending = chunk;
    if (m_invalid)
        return;
    if (m_carry.isEmpty()) {
        checkUtf8(chunk);
        return;
    }
    const QByteArray joined = m_carry + chunk;
    m_carry.clear();
    checkUtf8(joined);
}

void ChunkedGuess::checkUtf8(QByteArrayView bytes)
{
    const qsizetype whole = wholeSequences(bytes);
    for (qsizetype i = 0; i < whole;) {
        if (uchar(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = CodePage::utf8SequenceAt(bytes.first(whole), i, cp);
        if (length == 0) {
            m_invalid = true;
            return;
        }
        m_multiByte = true;
        i += length;
    }
    m_carry = bytes.sliced(whole).toByteArray();
}

CharsetGuess::Choice ChunkedGuess::finish()
{
    if (m_settled)
        return *m_settled;
    if (!m_pending.isEmpty()) {
        CharsetGuess::countBytes(m_pending, m_before, -1, m_counts);
        m_pending.clear();
    }
    // A sequence still cut at the end is one the page never completes.
    if (!m_carry.isEmpty())
        m_invalid = true;
    if (!m_invalid)
        return {CodePage(m_multiByte ? Set::Utf8 : Set::Iso8859_2), m_label};
    return {CodePage(CharsetGuess::weigh(m_counts)), m_label};
}
