// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecoveryKeeper.h"

#include "files/DiskState.h"
#include "editor/HTMLCodeEdit.h"

#include <QFile>

namespace {

constexpr int QuietMs = 3000;
constexpr int LongestMs = 30000;
// Pages up to this many characters are copied at once (about a millisecond
// a million); larger ones in slices of SliceMs.
constexpr int CopyAtOnce = 1 << 20;
constexpr qint64 SliceMs = 3;

// The page's text as the file's bytes: parts are its lines, joined here
// with the page's line breaks, or pieces that hold their breaks already.
QByteArray fileBytes(const QStringList &parts, bool joined, const CodePage &codePage, LineBreak lineBreak)
{
    QByteArray bytes = codePage.byteOrderMark() ? CodePage::ByteOrderMark.toByteArray() : QByteArray();
    if (joined) {
        for (const QString &piece : parts)
            bytes += codePage.encode(piece);
        return bytes;
    }
    const QLatin1StringView breakCharacters = LineEnds::characters(lineBreak);
    QString piece;
    const auto flush = [&] {
        bytes += codePage.encode(piece);
        piece.resize(0);
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        piece += parts.at(i);
        if (i + 1 < parts.size())
            piece += breakCharacters;
        if (piece.size() > (1 << 18))
            flush();
    }
    flush();
    return bytes;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(THTMLCodeEdit &editor, QObject *parent)
    : QObject(parent), m_editor(editor)
{
    m_worker.setMaxThreadCount(1);
    m_quiet.setSingleShot(true);
    m_longest.setSingleShot(true);
    setDelays(QuietMs, LongestMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::autosave);
    connect(&m_longest, &QTimer::timeout, this, &RecoveryKeeper::autosave);
    connect(&m_editor.page(), &PageDocument::contentsChange, this, &RecoveryKeeper::contentsChanged);
}

RecoveryKeeper::~RecoveryKeeper()
{
    m_worker.waitForDone();
}

void RecoveryKeeper::setDelays(int quietMs, int longestMs)
{
    m_quiet.setInterval(quietMs);
    m_longest.setInterval(longestMs);
}

void RecoveryKeeper::changed(const QString &path)
{
    m_pending = true;
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
    if (path != m_path)
        renamed(m_path, path);
    if (!m_locked && !m_path.isEmpty()) {
        RecoveryFiles::lock(m_path);
        m_locked = true;
    }
}

void RecoveryKeeper::renamed(const QString &oldPath, const QString &newPath)
{
    if (m_locked) {
        RecoveryFiles::unlock(oldPath);
        m_locked = false;
    }
    m_path = newPath;
    if (m_pending && !m_path.isEmpty()) {
        RecoveryFiles::lock(m_path);
        m_locked = true;
    }
}

void RecoveryKeeper::discard()
{
    m_pending = false;
    if (m_copying) {
        m_copying = false;
        m_lines.clear();
        m_nextLine = PageDocument::Line();
        m_busy = false;
    }
    m_quiet.stop();
    m_longest.stop();
    finish();
    QFile::remove(RecoveryFiles::ownFile());
    if (m_locked) {
        RecoveryFiles::unlock(m_path);
        m_locked = false;
    }
}

void RecoveryKeeper::finish()
{
    while (m_copying)
        copySlice();
    m_worker.waitForDone();
}

void RecoveryKeeper::writeNow()
{
    if (m_pending)
        autosave();
}

void RecoveryKeeper::autosave()
{
    m_quiet.stop();
    m_longest.stop();
    if (!m_pending)
        return;
    if (m_busy) {
        // One copy at a time: the next one follows the pause again.
        m_quiet.start();
        return;
    }
    m_pending = false;
    m_busy = true;
    const PageDocument &page = m_editor.page();
    if (page.positionCount() <= CopyAtOnce || m_givenUp >= 2) {
        m_givenUp = 0;
        QStringList pieces;
        page.readPieces(LineEnds::characters(page.lineBreak()), page.positionCount(), [&](QStringView piece) {
            pieces << piece.toString();
            return true;
        });
        startWrite(std::move(pieces), true);
        return;
    }
    m_copying = true;
    m_lines.clear();
    m_lines.reserve(page.lineCount());
    m_nextLine = page.firstLine();
    m_revision = page.revision();
    copySlice();
}

void RecoveryKeeper::copySlice()
{
    if (!m_copying)
        return;
    if (m_editor.page().revision() != m_revision) {
        contentsChanged(0, 0, 1);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (m_nextLine.isValid()) {
        for (int i = 0; i < 256 && m_nextLine.isValid(); ++i) {
            m_lines << m_nextLine.text();
            m_nextLine = m_nextLine.next();
        }
        if (m_nextLine.isValid() && clock.elapsed() >= SliceMs) {
            // Keys and paints come first; the copy goes on right after.
            QTimer::singleShot(0, this, &RecoveryKeeper::copySlice);
            return;
        }
    }
    m_copying = false;
    m_givenUp = 0;
    startWrite(std::exchange(m_lines, {}), false);
}

void RecoveryKeeper::contentsChanged(int, int removed, int added)
{
    // Colours change the formats alone, as many characters out as in.
    if (!m_copying || removed == added)
        return;
    // The text moved under the copy: it starts again after the next pause.
    ++m_givenUp;
    m_copying = false;
    m_lines.clear();
    m_nextLine = PageDocument::Line();
    m_busy = false;
    m_pending = true;
    m_quiet.start();
}

void RecoveryKeeper::startWrite(QStringList parts, bool joined)
{
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    entry.originalPath = m_path;
    entry.codePage = m_editor.codePage();
    entry.lineBreak = m_editor.lineBreak();
    const QString file = RecoveryFiles::ownFile();
    const auto observe = observer;
    // The window waits for this job before it goes, so this outlives it.
    m_worker.start([this, entry, parts = std::move(parts), joined, file, observe]() mutable {
        entry.bytes = fileBytes(parts, joined, entry.codePage, entry.lineBreak);
        const quint64 hash = observe ? ContentHash::of(entry.bytes) : 0;
        if (observe)
            observe(hash, false);
        RecoveryFiles::write(file, entry);
        QMetaObject::invokeMethod(this, [this, hash] { written(hash); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::written(quint64 hash)
{
    m_busy = false;
    if (observer)
        observer(hash, true);
}
