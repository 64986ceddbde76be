// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundTrips.h"

#include "session/DocumentFile.h"
#include "text/CharsetDeclaration.h"
#include "text/CharsetGuess.h"
#include "text/CodePage.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QTextBlock>

namespace RoundTrips {
namespace {

QString firstDifference(const QByteArray &want, const QByteArray &got)
{
    qsizetype i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    return QStringLiteral("bytes differ at %1 (want %2 bytes, got %3): want %4, got %5")
        .arg(i)
        .arg(want.size())
        .arg(got.size())
        .arg(QString::fromLatin1(want.mid(i, 8).toHex(' ')), QString::fromLatin1(got.mid(i, 8).toHex(' ')));
}

// The editor the documents are read into; one for all inputs, as a long
// session reuses its window.
THTMLCodeEdit &editor()
{
    static THTMLCodeEdit *edit = new THTMLCodeEdit;
    return *edit;
}

// A character that the editor would show as a line break inside a line
// breaks the one-character-per-byte rule (Qt 6.4 lays out U+0085 on its
// line).
bool breaksLine(QChar c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\r' || c == u'\n';
}

} // namespace

// Where a line of the editor holds a character the set cannot hold as it
// stands: in ISO-8859-2 and Windows-1250 one without a byte; in a UTF-8 page
// a lone surrogate that is no stray byte mark, or Qt's frame marks. -1 when
// every character is held.
qsizetype unheldAt(QStringView line, const CodePage &set)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (breaksLine(c))
            return i;
        if (set.set() != CodePage::Set::Utf8) {
            if (set.byteForChar(c) < 0)
                return i;
            continue;
        }
        if (c == QChar(0xFDD0) || c == QChar(0xFDD1))
            return i;
        if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() && CodePage::strayByte(c) < 0)
            return i;
    }
    return -1;
}

QByteArray crLfBreaks(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r' || b == '\n') {
            out += "\r\n";
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += b;
        }
    }
    return out;
}

QByteArray savedBreaks(const QByteArray &bytes)
{
    if (!bytes.contains('\r') && bytes.contains('\n'))
        return bytes;
    return crLfBreaks(bytes);
}

QString documentFault(const QByteArray &bytes)
{
    // As a file opens: the set chosen for the bytes, the bytes after a byte
    // order mark decoded and handed to the editor as they are.
    THTMLCodeEdit &edit = editor();
    const CodePage set = CharsetGuess::forDocument(bytes).page;
    QByteArrayView content(bytes);
    if (set.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    edit.loadText(set.decode(content), set);
    if (!(edit.codePage() == set))
        return QStringLiteral("the editor does not keep the document's set");
    const QTextDocument &doc = *edit.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString line = b.text();
        if (const qsizetype at = unheldAt(line, set); at >= 0)
            return QStringLiteral("line %1 holds U+%2, which %3 does not hold")
                .arg(b.blockNumber() + 1)
                .arg(line[at].unicode(), 4, 16, QLatin1Char('0'))
                .arg(set.name());
    }
    const QString whole = EditorText::wholeText(edit);
    const QByteArray got = DocumentFile::toBytes(whole, set, edit.lineBreak());
    const QByteArray want = savedBreaks(bytes);
    if (got != want)
        return QStringLiteral("read and written back: ") + firstDifference(want, got);
    // The text a paste of the file's bytes would make is the same.
    QString pasted = DocumentFile::toEditorText(bytes, set);
    pasted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (pasted != whole)
        return QStringLiteral("the editor text of the bytes differs from the opened text");
    return {};
}

namespace {

QString codePageFault(const QByteArray &bytes, const CodePage &set)
{
    const bool eightBit = set.set() != CodePage::Set::Utf8;
    const QString shown = set.decode(bytes);
    if (eightBit) {
        if (shown.size() != bytes.size())
            return QStringLiteral("decoding gave %1 characters for %2 bytes").arg(shown.size()).arg(bytes.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const uchar b = uchar(bytes[i]);
            if (b != '\r' && b != '\n' && breaksLine(shown[i]))
                return QStringLiteral("byte %1 shows as a line break").arg(b, 2, 16, QLatin1Char('0'));
            if (set.byteForChar(shown[i]) != b)
                return QStringLiteral("byte %1 does not come back from its character").arg(b, 2, 16, QLatin1Char('0'));
        }
    }
    const QByteArray back = set.encode(shown);
    if (back != bytes)
        return QStringLiteral("decoded and encoded: ") + firstDifference(bytes, back);

    // The same input as UTF-16 text, as a paste or an input method sends it.
    const QString text(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    const QString fit = set.toEditorText(text);
    // A pasted CR is a line break too: the editor makes it one.
    QString fitLines = fit;
    fitLines.replace(u'\r', u'\n');
    for (const QString &line : fitLines.split(u'\n')) {
        if (const qsizetype at = unheldAt(line, set); at >= 0)
            return QStringLiteral("text made fit for the editor holds U+%1")
                .arg(line[at].unicode(), 4, 16, QLatin1Char('0'));
    }
    // Stray byte marks side by side may spell a character: only an 8-bit
    // set, or text without them, must come back exactly.
    bool strayMarks = false;
    for (const QChar c : text)
        strayMarks = strayMarks || CodePage::strayByte(c) >= 0;
    if ((eightBit || !strayMarks) && set.decode(set.encode(fit)) != fit)
        return QStringLiteral("text made fit for the editor does not survive encoding");
    if (eightBit && !text.contains(QChar::LineSeparator) && !text.contains(QChar::ParagraphSeparator)
        && set.encode(text) != set.encode(fit))
        return QStringLiteral("encoding the text and the fitted text differ");
    return {};
}

// The declaration reads the same from the bytes and from the editor text
// that shows them one for one, stands within the first bytes, and, when it
// names a set of ours, is the set the page opens in.
QString declarationFault(const QByteArray &bytes)
{
    const auto found = CharsetDeclaration::find(QByteArrayView(bytes));
    const QByteArray first = bytes.first(qMin(bytes.size(), CharsetDeclaration::PrescanBytes));
    const auto inText = CharsetDeclaration::find(QString::fromLatin1(first));
    if (bool(found) != bool(inText))
        return QStringLiteral("the declaration is found in the bytes or in the text only");
    if (!found)
        return {};
    if (found->at != inText->at || found->length != inText->length || found->set != inText->set)
        return QStringLiteral("the declaration reads otherwise in the text");
    if (found->at < 0 || found->at + found->length > first.size())
        return QStringLiteral("the declaration stands past the first bytes");
    const CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes);
    if (found->set && !bytes.startsWith(CodePage::ByteOrderMark) && choice.page.set() != *found->set)
        return QStringLiteral("the page does not open in the set it declares");
    return {};
}

} // namespace

QString codePageFault(const QByteArray &bytes)
{
    if (QString fault = declarationFault(bytes); !fault.isEmpty())
        return fault;
    for (const CodePage set : {CodePage(CodePage::Set::Iso8859_2), CodePage(CodePage::Set::Windows1250),
                               CodePage(CodePage::Set::Utf8)}) {
        if (QString fault = codePageFault(bytes, set); !fault.isEmpty())
            return set.name() + QStringLiteral(": ") + fault;
    }
    return {};
}

} // namespace RoundTrips
