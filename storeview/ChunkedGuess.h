// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CharsetGuess.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// CharsetGuess::forDocument for bytes that come in chunks, with the same
// answer as over the whole bytes: the byte order mark and the declaration
// are read from the start (the first chunk holds at least
// CharsetDeclaration::PrescanBytes bytes, or all of a shorter page); UTF-8
// is checked and the bytes above 0x7F weighed chunk by chunk over all of
// them, a sequence or a letter's neighbour cut between chunks too. Weighing
// only the first megabytes would be cheaper but could choose otherwise than
// opening does today for a page whose later bytes tip the scale.
class ChunkedGuess
{
public:
    // The set the start of the page settles, if it does: a byte order mark
    // or a declaration of a set the editor holds. Else the label declared
    // (empty or a set the editor does not hold) goes with the final choice.
    explicit ChunkedGuess(QByteArrayView start);
    const std::optional<CharsetGuess::Choice> &settled() const { return m_settled; }
    // The set's name as the page declares it, empty when it declares none.
    const QString &declared() const { return m_label; }

    // Every chunk in order, the first one too.
    void add(const QByteArray &chunk);
    // Whether the bytes so far may still be UTF-8 (none is invalid).
    bool mayBeUtf8() const { return !m_invalid; }
    // After the last chunk: the choice forDocument makes over all of them.
    CharsetGuess::Choice finish();

private:
    void checkUtf8(QByteArrayView bytes);

    std::optional<CharsetGuess::Choice> m_settled;
    QString m_label;
    CharsetGuess::ByteCounts m_counts;
    // The last chunk, counted when the next one's first byte is known.
    QByteArray m_pending;
    int m_before = -1;
    // The bytes of a UTF-8 sequence cut at the last chunk's end.
    QByteArray m_carry;
    bool m_invalid = false;
    bool m_multiByte = false;
};
