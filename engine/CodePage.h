#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1250 table that holds one character per document byte, so that
// every byte value survives a load and a save unchanged.
namespace CodePage {

// The character that shows byte b in the editor.
QChar charForByte(uchar b);

// The byte behind character c, or -1 when the code page has none.
int byteForChar(QChar c);

// Bytes to editor characters, one for one (line breaks are not touched).
QString decode(const QByteArray &bytes);

// Editor characters to bytes; a character without a byte is written as an
// HTML numeric character reference, so nothing is lost.
QByteArray encode(QStringView text);

// Typed or pasted text made fit for the editor: every character without a
// byte becomes its numeric character reference ("à" becomes "&#224;").
QString toEditorText(QStringView text);

} // namespace CodePage
