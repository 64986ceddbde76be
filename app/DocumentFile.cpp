#include "app/DocumentFile.h"

#include "engine/CodePage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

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

DocumentFile::ReadResult DocumentFile::read(const QString &path)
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
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, {}, file.errorString()};
    if (bytes.size() > MaxBytes)
        return {{}, {}, tooLarge(path, bytes.size())};
    const CodePage codePage = CodePage::forDocument(bytes);
    QByteArrayView content(bytes);
    if (codePage.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    return {codePage.decode(content), codePage, {}};
}

namespace {

// Encodes the text gathered so far into the file; false on a write error.
bool flush(QSaveFile &file, QString &pending, const CodePage &codePage)
{
    const QByteArray bytes = codePage.encode(pending);
    pending.resize(0); // keeps its capacity for the next piece
    return file.write(bytes) == bytes.size();
}

} // namespace

QByteArray DocumentFile::toBytes(const QString &text, const CodePage &codePage)
{
    if (!codePage.byteOrderMark())
        return codePage.encode(text);
    return CodePage::ByteOrderMark.toByteArray() + codePage.encode(text);
}

QString DocumentFile::write(const QString &path, const QTextDocument &document, const CodePage &codePage)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Whole lines only, so that no character is cut from its pair.
    constexpr qsizetype PieceSize = 1 << 18;
    QString pending;
    pending.reserve(PieceSize + 1024);
    bool written = !codePage.byteOrderMark()
                   || file.write(CodePage::ByteOrderMark.data(), CodePage::ByteOrderMark.size())
                          == CodePage::ByteOrderMark.size();
    for (QTextBlock block = document.begin(); block.isValid() && written;) {
        // An empty line's text is not asked for: the asking costs more than
        // the line, and a page of only line breaks has millions of them.
        if (block.length() > 1)
            pending += block.text();
        block = block.next();
        if (block.isValid())
            pending += QLatin1String("\r\n");
        if (pending.size() >= PieceSize)
            written = flush(file, pending, codePage);
    }
    if (!written || !flush(file, pending, codePage)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
