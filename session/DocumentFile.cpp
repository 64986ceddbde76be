// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/DocumentFile.h"

#include "text/CharsetGuess.h"
#include "text/CodePage.h"
#include "files/FilePath.h"
#include "files/FileRead.h"

#include "page/PageDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QByteArray DocumentFile::toBytes(const QString &text, const CodePage &codePage, LineBreak lineBreak)
{
    QString lines = text;
    if (lineBreak == LineBreak::Lf)
        lines.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    if (!codePage.byteOrderMark())
        return codePage.encode(lines);
    return CodePage::ByteOrderMark.toByteArray() + codePage.encode(lines);
}

FileResult<FileSave::Saved> DocumentFile::write(const QString &path, const PageDocument &page,
                                                const CodePage &codePage, LineBreak lineBreak,
                                                qsizetype copyLimit, const FileSave::Journal *journal)
{
    const QLatin1StringView breakCharacters = LineEnds::characters(lineBreak);
    return FileSave::save(
        path,
        [&](ByteSink &sink) {
            if (codePage.byteOrderMark() && !sink.write(CodePage::ByteOrderMark.data(), CodePage::ByteOrderMark.size()))
                return false;
            return page.readPieces(breakCharacters, copyLimit,
                                   [&](QStringView piece) { return sink.write(codePage.encode(piece)); });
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
