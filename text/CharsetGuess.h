// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QByteArrayView>
#include <QString>

#include <array>

// The character set a page is opened in, chosen from its bytes alone as a
// browser would choose it, then by weighing the bytes that ISO-8859-2 and
// Windows-1250 read differently.
namespace CharsetGuess {

struct Choice {
    CodePage page;
    // The set's name as the page declares it, empty when it declares none.
    QString declared;
};

// The first rule that fits: the UTF-8 byte order mark; the declaration
// (CharsetDeclaration), when it names a set the editor holds; valid UTF-8
// with at least one multi-byte character; the weighing.
Choice forDocument(QByteArrayView bytes);

// ISO-8859-2 or Windows-1250 for bytes that declare neither: the set in
// which the bytes above 0x7F read most likely as the letters of Polish,
// Czech, Slovak, Slovene, Croatian or Hungarian (the language that fits
// best in each set), as the symbols that stand beside words (quotes,
// dashes) or alone ("±5%"). Bytes 0x80-0x9F that are text in Windows-1250
// count for it: in ISO-8859-2 they are control characters. Nothing telling
// the sets apart (no such byte, or only letters both share) gives
// ISO-8859-2.
CodePage::Set weigh(QByteArrayView bytes);

// What weigh counts: each byte above 0x7F, apart by whether it stands
// beside a letter.
struct ByteCounts {
    std::array<qint64, 128> inWord{};
    std::array<qint64, 128> alone{};
};
// Adds the bytes of a chunk to counts; before and after are the bytes
// beside it in the page (-1: none), so that chunk by chunk counts as the
// whole bytes do.
void countBytes(QByteArrayView bytes, int before, int after, ByteCounts &counts);
CodePage::Set weigh(const ByteCounts &counts);

} // namespace CharsetGuess
