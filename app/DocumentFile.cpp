#include "app/DocumentFile.h"

#include "engine/CodePage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString DocumentFile::toEditorText(const QByteArray &bytes, const CodePage &codePage)
{
    QString text = codePage.decode(bytes);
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
    QFile file(path);
    if (QFileInfo(path).isDir())
        return {{}, {}, QCoreApplication::translate("DocumentFile", "Nie można otworzyć pliku %1: to jest folder.").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, file.errorString()};
    if (file.size() > MaxBytes) {
        return {{}, {}, QCoreApplication::translate("DocumentFile",
                    "Plik %1 jest zbyt duży dla edytora (%2 MB, najwięcej %3 MB).")
                    .arg(path)
                    .arg(file.size() / (1024 * 1024))
                    .arg(MaxBytes / (1024 * 1024))};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, {}, file.errorString()};
    const CodePage codePage = CodePage::forDocument(bytes);
    return {toEditorText(bytes, codePage), codePage, {}};
}

QString DocumentFile::write(const QString &path, const QString &text, const CodePage &codePage)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = codePage.encode(text);
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
