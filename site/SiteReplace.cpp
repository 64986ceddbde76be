// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SiteReplace.h"

#include "files/FilePath.h"
#include "files/FileRead.h"
#include "site/SiteMessages.h"
#include "site/SiteRecord.h"
#include "site/SiteScan.h"
#include "site/SiteSearch.h"
#include "text/CharsetGuess.h"

#include <QMutex>

#include <optional>

namespace {

using Kind = SiteReplace::Outcome::Kind;

SiteReplace::Outcome outcome(Kind kind, const QString &path, const QString &reason, int count = 0)
{
    return {kind, path, reason, count};
}

FileResult<FileSave::Saved> saveBytes(const QString &path, const QByteArray &bytes, const FileSave::Journal *journal)
{
    return FileSave::save(path, [&](ByteSink &sink) { return sink.write(bytes); }, journal);
}

// The lines that replacing changes, before and after, as the editor would
// show them; at most as many as a page lists hits.
QList<SiteReplace::Change> changesIn(const SiteScan::Decoded &decoded, const SiteQuery &query)
{
    QList<SiteReplace::Change> changes;
    const QStringView text(decoded.text);
    const TextScan::Query scan = query.scanQuery();
    qsizetype lineStart = -1;
    qsizetype lineEnd = 0;
    qsizetype copied = 0;
    const auto finish = [&] {
        if (lineStart >= 0)
            changes.last().after += text.sliced(copied, lineEnd - copied);
    };
    bool full = false;
    SiteScan::forEach(text, scan, nullptr, [&](const SiteScan::Match &m) {
        if (full)
            return;
        if (m.lineStart != lineStart) {
            finish();
            if (changes.size() >= SitePage::MaxHits) {
                full = true;
                lineStart = -1;
                return;
            }
            changes.append({m.line, text.sliced(m.lineStart, m.lineEnd - m.lineStart).toString(), QString()});
            lineStart = m.lineStart;
            lineEnd = m.lineEnd;
            copied = m.lineStart;
        }
        QString &after = changes.last().after;
        after += text.sliced(copied, m.start - copied);
        after += decoded.codePage.toEditorText(TextScan::replacementFor(scan, m.hit, query.replacement));
        copied = m.start + m.length;
    });
    finish();
    return changes;
}

// Keeps the old bytes and notes the page, then writes the new ones: a
// record that names a page whose save failed finds it with its old bytes.
SiteReplace::Outcome keepAndWrite(const QString &path, const QByteArray &old, const QByteArray &bytes, int count,
                                  const QString &undoFolder, const FileSave::Journal *journal)
{
    // One writer of an undo folder's record at a time.
    static QMutex recordLock;
    {
        QMutexLocker lock(&recordLock);
        const FileResult<QString> copy = SiteRecord::keepCopy(undoFolder, old);
        if (!copy.ok())
            return outcome(Kind::Failed, path, SiteMessages::copyNotKept(path, copy.error().message()));
        const SiteRecord::Entry entry{path, copy.value(), {old.size(), ContentHash::of(old)},
                                      {bytes.size(), ContentHash::of(bytes)}, count};
        const FileResult<bool> noted = SiteRecord::note(undoFolder, entry);
        if (!noted.ok())
            return outcome(Kind::Failed, path, SiteMessages::copyNotKept(path, noted.error().message()));
    }
    const FileResult<FileSave::Saved> saved = saveBytes(path, bytes, journal);
    if (!saved.ok())
        return outcome(Kind::Failed, path, saved.error().message());
    return outcome(Kind::Written, path, QString(), count);
}

SiteReplace::Outcome putBack(const QString &folder, const SiteRecord::Entry &entry, const FileSave::Journal *journal)
{
    const FileSave::Sum now = FileSave::sumOf(FilePath::toBytes(entry.path));
    if (now == entry.before)
        return outcome(Kind::Skipped, entry.path, SiteMessages::alreadyAsBefore(entry.path));
    if (now != entry.after)
        return outcome(Kind::Skipped, entry.path, SiteMessages::changedSinceReplace(entry.path));
    const QString copyPath = folder + u'/' + entry.copy;
    const FileResult<QByteArray> copy = FileRead::regularFile(copyPath, SiteSearch::MaxFileBytes);
    if (!copy.ok() || FileSave::Sum{copy.value().size(), ContentHash::of(copy.value())} != entry.before)
        return outcome(Kind::Failed, entry.path, SiteMessages::copyMissing(entry.path));
    const FileResult<FileSave::Saved> saved = saveBytes(entry.path, copy.value(), journal);
    if (!saved.ok())
        return outcome(Kind::Failed, entry.path, saved.error().message());
    return outcome(Kind::Written, entry.path, QString(), entry.count);
}

// The rewritten bytes, or nothing when the flag was raised before the end.
std::optional<QByteArray> rewrittenUnless(const QByteArray &bytes, const CodePage &codePage, const SiteQuery &query,
                                          const std::atomic_bool *cancelled, int *count)
{
    int replaced = 0;
    if (count)
        *count = 0;
    if (!query.isValid())
        return bytes;
    SiteScan::Decoded decoded;
    decoded.codePage = codePage;
    QByteArrayView content(bytes);
    if (codePage.byteOrderMark() && content.startsWith(CodePage::ByteOrderMark))
        decoded.skipped = CodePage::ByteOrderMark.size();
    decoded.text = codePage.decode(content.sliced(decoded.skipped));
    const QStringView text(decoded.text);
    const TextScan::Query scan = query.scanQuery();
    QByteArray out;
    out.reserve(bytes.size());
    qsizetype charAt = 0;
    qsizetype byteAt = decoded.skipped;
    qsizetype copied = 0;
    const bool whole = SiteScan::forEach(text, scan, cancelled, [&](const SiteScan::Match &m) {
        byteAt += SiteScan::byteLength(text, charAt, m.start, codePage);
        out.append(bytes.constData() + copied, byteAt - copied);
        out.append(codePage.encode(TextScan::replacementFor(scan, m.hit, query.replacement)));
        byteAt += SiteScan::byteLength(text, m.start, m.start + m.length, codePage);
        charAt = m.start + m.length;
        copied = byteAt;
        ++replaced;
    });
    if (!whole)
        return std::nullopt;
    if (replaced == 0)
        return bytes;
    out.append(bytes.constData() + copied, bytes.size() - copied);
    if (count)
        *count = replaced;
    return out;
}

} // namespace

QByteArray SiteReplace::rewritten(const QByteArray &bytes, const CodePage &codePage, const SiteQuery &query,
                                  int *count)
{
    return *rewrittenUnless(bytes, codePage, query, nullptr, count);
}

FileResult<SitePage> SiteReplace::preview(const QString &path, const SiteQuery &query, QList<Change> *changes)
{
    if (changes)
        changes->clear();
    SitePage page;
    page.path = path;
    DiskState opened;
    const FileResult<QByteArray> bytes = FileRead::regularFile(path, SiteSearch::MaxFileBytes, &opened);
    if (!bytes.ok())
        return bytes.error();
    page.disk = opened;
    page.disk.size = bytes.value().size();
    page.disk.hash = ContentHash::of(bytes.value());
    const std::optional<SiteScan::Decoded> decoded = SiteScan::decode(bytes.value(), SiteSearch::TextProbeBytes);
    if (!decoded)
        return page;
    SiteScan::hitsIn(*decoded, query.scanQuery(), page, nullptr);
    if (changes)
        *changes = changesIn(*decoded, query);
    return page;
}

SiteReplace::Outcome SiteReplace::write(const SitePage &page, const SiteQuery &query, const QString &undoFolder,
                                        const FileSave::Journal *journal, const std::atomic_bool *cancelled)
{
    const FileResult<QByteArray> bytes = FileRead::regularFile(page.path, SiteSearch::MaxFileBytes);
    if (!bytes.ok())
        return outcome(Kind::Failed, page.path, bytes.error().message());
    const QByteArray &old = bytes.value();
    if (old.size() != page.disk.size || ContentHash::of(old) != page.disk.hash)
        return outcome(Kind::Skipped, page.path, SiteMessages::changedSincePreview(page.path));
    int count = 0;
    const std::optional<QByteArray> written =
        SiteScan::isText(old, SiteSearch::TextProbeBytes)
            ? rewrittenUnless(old, CharsetGuess::forDocument(old).page, query, cancelled, &count)
            : old;
    if (!written)
        return outcome(Kind::Cancelled, page.path, SiteMessages::notWrittenCancelled(page.path));
    if (count == 0)
        return outcome(Kind::Skipped, page.path, SiteMessages::nothingToReplace(page.path));
    return keepAndWrite(page.path, old, *written, count, undoFolder, journal);
}

QList<SiteReplace::Outcome> SiteReplace::writeAll(const QList<SitePage> &pages, const SiteQuery &query,
                                                  const QString &undoFolder, const FileSave::Journal *journal,
                                                  const std::atomic_bool &cancelled, const Progress &progress)
{
    QList<Outcome> outcomes;
    for (const SitePage &page : pages) {
        if (cancelled)
            outcomes.append(outcome(Kind::Cancelled, page.path, SiteMessages::notWrittenCancelled(page.path)));
        else
            outcomes.append(write(page, query, undoFolder, journal, &cancelled));
        if (progress)
            progress(int(outcomes.size()), int(pages.size()));
    }
    return outcomes;
}

QList<SiteReplace::Outcome> SiteReplace::undo(const QString &undoFolder, const FileSave::Journal *journal)
{
    const FileResult<QList<SiteRecord::Entry>> entries = SiteRecord::entries(undoFolder);
    if (!entries.ok())
        return {outcome(Kind::Failed, undoFolder, SiteMessages::noRecord(undoFolder))};
    QList<Outcome> outcomes;
    const QList<SiteRecord::Entry> &all = entries.value();
    for (auto entry = all.crbegin(); entry != all.crend(); ++entry)
        outcomes.append(putBack(undoFolder, *entry, journal));
    return outcomes;
}
