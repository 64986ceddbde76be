#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A document's character set: the table that holds one editor character per
// document byte, so that every byte value survives a load and a save.
class CodePage
{
public:
    enum class Set { Iso8859_2, Windows1250 };

    constexpr CodePage() = default;
    constexpr explicit CodePage(Set set)
        : m_set(set)
    {
    }

    // The set a document is shown in: the one its charset declaration names
    // (the first that names one of ours), else Windows-1250 when it holds
    // the Windows-1250 forms of Polish letters and none of the ISO-8859-2
    // ones, else ISO-8859-2.
    static CodePage forDocument(QByteArrayView bytes);

    constexpr Set set() const { return m_set; }
    // The name the status bar shows ("ISO-8859-2").
    QString name() const;
    friend constexpr bool operator==(CodePage a, CodePage b) { return a.m_set == b.m_set; }

    // The character that shows byte b in the editor.
    QChar charForByte(uchar b) const;
    // The byte behind character c, or -1 when the set has none.
    int byteForChar(QChar c) const;

    // Bytes to editor characters, one for one (line breaks are not touched).
    QString decode(QByteArrayView bytes) const;
    // Editor characters to bytes; a character without a byte is written as
    // an HTML numeric character reference, so nothing is lost.
    QByteArray encode(QStringView text) const;
    // Typed or pasted text made fit for the editor: every character without
    // a byte becomes its numeric character reference ("à" becomes "&#224;"),
    // line and paragraph separators become line breaks.
    QString toEditorText(QStringView text) const;

private:
    Set m_set = Set::Iso8859_2;
};
