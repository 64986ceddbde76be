#include "app/DocumentFile.h"

#include "engine/CharsetGuess.h"
#include "engine/CodePage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

QString tooLarge(const QString &path, qint64 size)
{
    return QCoreApplication::translate("DocumentFile",
                                       "Plik %1 jest zbyt duży dla edytora (%2 MB, najwięcej %3 MB).")
        .arg(path)
        .arg(size / (1024 * 1024))
        .arg(DocumentFile::MaxBytes / (1024 * 1024));
}

} // namespace

QString DocumentFile::toEditorText(const QByteArray &bytes, const CodePage &codePage)
{
    QByteArrayView content(bytes);
    if (codePage.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    QString text = codePage.decode(content);
    QChar *out = text.data();
    const QChar *in = text.constData();
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        if (in[r] == u'\r') {
            out[w++] = u'\n';
            if (r + 1 < n && in[r + 1] == u'\n')
                ++r;
        } else {
            out[w++] = in[r];
        }
    }
    text.truncate(w);
    return text;
}

DocumentFile::ReadResult DocumentFile::read(const QString &path, std::optional<CodePage::Set> as)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {{}, {}, QCoreApplication::translate("DocumentFile", "Nie można otworzyć pliku %1: to jest folder.").arg(path)};
    // A device never ends and opening a pipe blocks until someone writes:
    // only regular files are read. A missing file goes on to open(), which
    // names the system's reason.
    if (info.exists() && !info.isFile())
        return {{}, {}, QCoreApplication::translate("DocumentFile", "Nie można otworzyć %1: to nie jest zwykły plik.").arg(path)};
    if (info.size() > MaxBytes)
        return {{}, {}, tooLarge(path, info.size())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, file.errorString()};
    // One byte past the limit tells a file that grew after its size was read.
    // The buffer has the limit's size on purpose: the allocator maps a block
    // that large afresh and returns it whole, while a freed buffer the size of
    // a large page left the peak of a 400,000-line page 19 MiB higher.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, {}, file.errorString()};
    if (bytes.size() > MaxBytes)
        return {{}, {}, tooLarge(path, bytes.size())};
    CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes);
    if (as)
        choice.page = CodePage(*as, bytes.startsWith(CodePage::ByteOrderMark));
    QByteArrayView content(bytes);
    if (choice.page.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    return {choice.page.decode(content), choice.page, {}, choice.declared};
}

namespace {

constexpr qsizetype PieceSize = 1 << 18;

// Encodes a piece into the file; false on a write error.
bool flush(QSaveFile &file, QStringView piece, const CodePage &codePage)
{
    const QByteArray bytes = codePage.encode(piece);
    return file.write(bytes) == bytes.size();
}

// Copies lines (joined by the editor's paragraph separators) into out, each
// separator made CR LF; returns the characters written. out holds at least
// twice as many characters as lines.
qsizetype withCrLf(QStringView lines, char16_t *out)
{
    qsizetype w = 0;
    for (qsizetype from = 0; from < lines.size();) {
        qsizetype to = lines.indexOf(QChar::ParagraphSeparator, from);
        if (to < 0)
            to = lines.size();
        std::copy(lines.utf16() + from, lines.utf16() + to, out + w);
        w += to - from;
        if (to < lines.size()) {
            out[w++] = u'\r';
            out[w++] = u'\n';
        }
        from = to + 1;
    }
    return w;
}

// Through one copy of the whole text, which costs the editor a few
// instructions a character, where handing out a line costs it three tree
// look-ups and an allocation.
bool writeThroughCopy(QSaveFile &file, const QTextDocument &document, const CodePage &codePage)
{
    const QString text = document.toRawText();
    const QStringView all(text);
    QString piece;
    for (qsizetype from = 0; from < all.size();) {
        // Whole lines, so that no character is cut from its pair.
        qsizetype to = qMin(from + PieceSize, all.size());
        if (to < all.size()) {
            const qsizetype lineEnd = all.indexOf(QChar::ParagraphSeparator, to);
            to = lineEnd < 0 ? all.size() : lineEnd + 1;
        }
        piece.resize(2 * (to - from));
        const qsizetype length = withCrLf(all.sliced(from, to - from), reinterpret_cast<char16_t *>(piece.data()));
        if (!flush(file, QStringView(piece).first(length), codePage))
            return false;
        from = to;
    }
    return true;
}

// Line by line, without a copy of the whole text.
bool writeLineByLine(QSaveFile &file, const QTextDocument &document, const CodePage &codePage)
{
    QString pending;
    pending.reserve(PieceSize + 1024);
    for (QTextBlock block = document.begin(); block.isValid();) {
        // An empty line's text is not asked for: the asking costs more than
        // the line, and a page of only line breaks has millions of them.
        if (block.length() > 1)
            pending += block.text();
        block = block.next();
        if (block.isValid())
            pending += QLatin1String("\r\n");
        if (pending.size() >= PieceSize) {
            if (!flush(file, pending, codePage))
                return false;
            pending.resize(0); // keeps its capacity for the next piece
        }
    }
    return flush(file, pending, codePage);
}

} // namespace

QByteArray DocumentFile::toBytes(const QString &text, const CodePage &codePage)
{
    if (!codePage.byteOrderMark())
        return codePage.encode(text);
    return CodePage::ByteOrderMark.toByteArray() + codePage.encode(text);
}

QString DocumentFile::write(const QString &path, const QTextDocument &document, const CodePage &codePage,
                            qsizetype copyLimit)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool written = !codePage.byteOrderMark()
                   || file.write(CodePage::ByteOrderMark.data(), CodePage::ByteOrderMark.size())
                          == CodePage::ByteOrderMark.size();
    if (written) {
        written = document.characterCount() <= copyLimit ? writeThroughCopy(file, document, codePage)
                                                         : writeLineByLine(file, document, codePage);
    }
    if (!written) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
