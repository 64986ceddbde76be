// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The properties that every input must keep through reading and the code
// page, shared by the fuzz targets and the test that replays their corpora.
// Each check returns an empty string when the property holds, else what
// went wrong.
namespace RoundTrips {

// A document's bytes read into the editor in the set chosen for them and
// written back give the same bytes, line breaks as savedBreaks says.
QString documentFault(const QByteArray &bytes);

// Bytes decode and encode back to themselves in every character set, and
// text made fit for the editor (the input read as UTF-16) holds only
// characters the set holds and survives an encode and decode.
QString codePageFault(const QByteArray &bytes);

// Where a line of editor text holds a character the set cannot hold as it
// stands, or -1.
qsizetype unheldAt(QStringView line, const CodePage &set);

// The bytes with every line break made CR LF.
QByteArray crLfBreaks(const QByteArray &bytes);
// The bytes as a save writes them back: a page whose every line break is a
// lone LF unchanged, any other page's breaks (CR LF, CR, LF) made CR LF.
QByteArray savedBreaks(const QByteArray &bytes);

} // namespace RoundTrips
