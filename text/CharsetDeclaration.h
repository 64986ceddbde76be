// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The character set a page declares, found as a browser finds it: in the
// first 1024 bytes, in the charset of a META tag (`<meta charset>` or the
// content of `<meta http-equiv="Content-Type">`) or in the encoding of an
// XML declaration at the very start; never in comments, in the text of
// SCRIPT, STYLE, PRE and the like, or in the page's text.
namespace CharsetDeclaration {

// Only so many bytes from the start are looked at.
constexpr qsizetype PrescanBytes = 1024;

struct Found {
    // The set's name as the page writes it, blanks around it taken off.
    QString label;
    // The set the name stands for, when the editor holds it.
    std::optional<CodePage::Set> set;
    // Where the name stands in the scanned text and how long it is.
    qsizetype at = -1;
    qsizetype length = 0;
};

// The set a name stands for, as browsers read names ("latin2", "cp1250",
// "utf8" ...), ASCII case and surrounding blanks ignored; none for a set
// the editor does not hold.
std::optional<CodePage::Set> setOfLabel(QStringView label);

// The declaration that counts: the first that names a set the editor holds,
// else the first at all (whose set is then none). Only the first
// PrescanBytes bytes are read.
std::optional<Found> find(QByteArrayView bytes);
// The same over editor text with CR LF line breaks, one character for each
// byte but those above 0x7F, which no declaration holds; the caller gives
// the text that the first PrescanBytes bytes make.
std::optional<Found> find(QStringView text);

// The number of characters of text (CR LF line breaks) that the first
// PrescanBytes bytes of its file hold in set page.
qsizetype prescanLength(QStringView text, const CodePage &page);

// What the status bar names: the set in use, and the declared name when
// it names another set or one the editor does not hold.
QString shownName(const CodePage &used, QStringView declared);

} // namespace CharsetDeclaration
