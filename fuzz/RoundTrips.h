#pragma once

#include <QByteArray>
#include <QString>

// The properties that every input must keep through reading and the code
// page, shared by the fuzz targets and the test that replays their corpora.
// Each check returns an empty string when the property holds, else what
// went wrong.
namespace RoundTrips {

// A document's bytes read into the editor in the set chosen for them and
// written back give the same bytes, every line break (CR LF, CR, LF) made
// CR LF.
QString documentFault(const QByteArray &bytes);

// Bytes decode and encode back to themselves in both character sets, and
// text made fit for the editor (the input read as UTF-16) has a byte for
// every character and survives an encode and decode.
QString codePageFault(const QByteArray &bytes);

// The bytes with every line break made CR LF.
QByteArray crLfBreaks(const QByteArray &bytes);

} // namespace RoundTrips
