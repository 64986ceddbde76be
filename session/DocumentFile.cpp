// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/DocumentFile.h"

#include "text/CharsetGuess.h"
#include "text/CodePage.h"
#include "files/FilePath.h"
#include "files/FileRead.h"

#include <QTextBlock>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

FileResult<QByteArray> DocumentFile::readBytes(const QString &path, DiskState *state)
{
    DiskState opened;
    FileResult<QByteArray> bytes = FileRead::regularFile(path, MaxBytes, &opened);
    if (bytes.ok() && state) {
        *state = opened;
        state->size = bytes.value().size();
        state->hash = ContentHash::of(bytes.value());
    }
    return bytes;
}

FileResult<DocumentFile::Read> DocumentFile::read(const QString &path, std::optional<CodePage::Set> as)
{
    DiskState state;
    const FileResult<QByteArray> bytes = readBytes(path, &state);
    if (!bytes.ok())
        return bytes.error();
    CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes.value());
    if (as)
        choice.page = CodePage(*as, bytes.value().startsWith(CodePage::ByteOrderMark));
    QByteArrayView content(bytes.value());
    if (choice.page.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    return Read{choice.page.decode(content), choice.page, state, choice.declared};
}

namespace {

constexpr qsizetype PieceSize = 1 << 18;

// Encodes a piece into the file; false on a write error.
bool flush(ByteSink &file, QStringView piece, const CodePage &codePage)
{
    const QByteArray bytes = codePage.encode(piece);
    return file.write(bytes);
}

// Copies lines (joined by the editor's paragraph separators) into out, each
// separator made the page's line break; returns the characters written. out
// holds at least twice as many characters as lines.
qsizetype withBreaks(QStringView lines, QLatin1StringView lineBreak, char16_t *out)
{
    qsizetype w = 0;
    for (qsizetype from = 0; from < lines.size();) {
        qsizetype to = lines.indexOf(QChar::ParagraphSeparator, from);
        if (to < 0)
            to = lines.size();
        std::copy(lines.utf16() + from, lines.utf16() + to, out + w);
        w += to - from;
        if (to < lines.size()) {
            for (const char c : lineBreak)
                out[w++] = char16_t(c);
        }
        from = to + 1;
    }
    return w;
}

// Through one copy of the whole text, which costs the editor a few
// instructions a character, where handing out a line costs it three tree
// look-ups and an allocation.
bool writeThroughCopy(ByteSink &file, const QTextDocument &document, const CodePage &codePage,
                      QLatin1StringView lineBreak)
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
        const qsizetype length
            = withBreaks(all.sliced(from, to - from), lineBreak, reinterpret_cast<char16_t *>(piece.data()));
        if (!flush(file, QStringView(piece).first(length), codePage))
            return false;
        from = to;
    }
    return true;
}

// Line by line, without a copy of the whole text.
bool writeLineByLine(ByteSink &file, const QTextDocument &document, const CodePage &codePage,
                     QLatin1StringView lineBreak)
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
            pending += lineBreak;
        if (pending.size() >= PieceSize) {
            if (!flush(file, pending, codePage))
                return false;
            pending.resize(0); // keeps its capacity for the next piece
        }
    }
    return flush(file, pending, codePage);
}

} // namespace

QByteArray DocumentFile::toBytes(const QString &text, const CodePage &codePage, LineBreak lineBreak)
{
    QString lines = text;
    if (lineBreak == LineBreak::Lf)
        lines.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    if (!codePage.byteOrderMark())
        return codePage.encode(lines);
    return CodePage::ByteOrderMark.toByteArray() + codePage.encode(lines);
}

FileResult<FileSave::Saved> DocumentFile::write(const QString &path, const QTextDocument &document,
                                                const CodePage &codePage, LineBreak lineBreak,
                                                qsizetype copyLimit, const FileSave::Journal *journal)
{
    const QLatin1StringView breakCharacters = LineEnds::characters(lineBreak);
    return FileSave::save(
        path,
        [&](ByteSink &sink) {
            if (codePage.byteOrderMark() && !sink.write(CodePage::ByteOrderMark.data(), CodePage::ByteOrderMark.size()))
                return false;
            return document.characterCount() <= copyLimit
                       ? writeThroughCopy(sink, document, codePage, breakCharacters)
                       : writeLineByLine(sink, document, codePage, breakCharacters);
        },
        journal);
}

bool DocumentFile::readOnly(const QString &path)
{
    const QByteArray target = FileSave::followLinks(FilePath::toBytes(path));
    struct stat st;
    if (::stat(target.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const QByteArray folder = FilePath::folderOf(target);
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false; // the save fails and says so
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 || (st.st_mode & 0222) == 0
           || (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0);
}

bool DocumentFile::isNew(const QString &path)
{
    struct stat st;
    if (::stat(FilePath::toBytes(path).constData(), &st) == 0 || errno != ENOENT)
        return false;
    return ::stat(FilePath::folderOf(FilePath::toBytes(path)).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}
