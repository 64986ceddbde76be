// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/AnchorCache.h"

#include "links/LinkReader.h"
#include "files/FileRead.h"
#include "text/CharsetGuess.h"

#include <QFileInfo>

namespace {

// The largest page the editor opens.
constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

} // namespace

std::optional<QString> AnchorCache::pageText(const QString &path, QString *error)
{
    const FileResult<QByteArray> bytes = FileRead::regularFile(path, MaxBytes);
    if (!bytes.ok()) {
        if (error)
            *error = bytes.error().causeText();
        return std::nullopt;
    }
    if (bytes.value().size() > MaxBytes) {
        if (error) {
            FileError tooLarge = FileError::of(FileError::Action::Read, FileError::Cause::TooLarge, path);
            tooLarge.size = bytes.value().size();
            tooLarge.limit = MaxBytes;
            *error = tooLarge.causeText();
        }
        return std::nullopt;
    }
    const CharsetGuess::Choice choice = CharsetGuess::forDocument(bytes.value());
    QByteArrayView content(bytes.value());
    if (choice.page.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        content = content.sliced(CodePage::ByteOrderMark.size());
    return choice.page.decode(content);
}

AnchorCache::Anchors AnchorCache::of(const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        if (auto found = m_anchors.constFind(path); found != m_anchors.constEnd())
            return *found;
    }
    Anchors anchors;
    {
        const ReadBudget::Share share(m_budget, QFileInfo(path).size());
        if (const std::optional<QString> text = pageText(path))
            anchors = std::make_shared<const QSet<QString>>(LinkReader::read(*text).anchors);
    }
    QMutexLocker lock(&m_mutex);
    return *m_anchors.insert(path, anchors);
}

void AnchorCache::remember(const QString &path, const QSet<QString> &anchors)
{
    auto kept = std::make_shared<const QSet<QString>>(anchors);
    QMutexLocker lock(&m_mutex);
    m_anchors.insert(path, std::move(kept));
}
