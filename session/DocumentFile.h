// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"
#include "files/DiskState.h"
#include "files/FileResult.h"
#include "files/FileSave.h"
#include "text/LineEnds.h"

#include <QByteArray>
#include <QString>

#include <optional>

class PageDocument;

// Reading and writing document files: every byte kept through the
// document's character set, the lines written with the page's line breaks
// (those of its file: LF where it had only LF, else CR LF), the text
// written byte for byte so that a failed save leaves the old file whole.
namespace DocumentFile {

// Larger files are refused: the editor could not hold them usefully.
constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

struct Read {
    // Editor text, line breaks as the file has them (the editor's
    // setPlainText breaks lines at CR LF, CR and LF alike, and its loadText
    // tells the page's line breaks from them).
    QString text;
    CodePage codePage; // the set the file is shown in
    DiskState state; // what the file was when it was read
    QString declared = {}; // the set's name as the page declares it, or empty
};

// path may carry a name's stray bytes (FilePath). The file is read in the
// set its bytes choose (CharsetGuess), or in set as when one is given.
FileResult<Read> read(const QString &path, std::optional<CodePage::Set> as = std::nullopt);
// The bytes of a regular file up to MaxBytes, and what the file was.
FileResult<QByteArray> readBytes(const QString &path, DiskState *state = nullptr);
// Documents of more characters are written without a copy of their whole
// text: 32 MiB of copy at most, a tenth of what such a document holds.
constexpr qsizetype CopyLimit = 16 << 20;
// Writes the page's lines, each ended by lineBreak but the last, encoded
// piece by piece into the file (see FileSave); journal notes a save in
// place and takes the copy of the old bytes.
FileResult<FileSave::Saved> write(const QString &path, const PageDocument &page, const CodePage &codePage,
                                  LineBreak lineBreak, qsizetype copyLimit = CopyLimit,
                                  const FileSave::Journal *journal = nullptr);

// Bytes to editor text: every line break (CR LF, CR, LF) becomes one "\n";
// the byte order mark of a UTF-8 page that has one is left out.
QString toEditorText(const QByteArray &bytes, const CodePage &codePage = CodePage());
// Editor text (CR LF line breaks) to the file's bytes, each break written
// as lineBreak, the byte order mark in front when the page has one.
QByteArray toBytes(const QString &text, const CodePage &codePage, LineBreak lineBreak = LineBreak::CrLf);

// A file (its links followed) that its mode keeps from being written, in a
// folder that takes a new file, so that a save could replace it all the
// same: the user may not write it, or no one may (root included), or it is
// the user's own without the owner's write bit.
bool readOnly(const QString &path);

// No file at path, in a folder that is there: the name of a page yet to be
// written.
bool isNew(const QString &path);

} // namespace DocumentFile
