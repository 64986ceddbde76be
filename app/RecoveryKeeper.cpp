#include "app/RecoveryKeeper.h"

#include "engine/DiskState.h"
#include "engine/HTMLCodeEdit.h"

#include <QFile>
#include <QTextDocument>

namespace {

constexpr int QuietMs = 3000;
constexpr int LongestMs = 30000;

// The editor's text (paragraph separators between lines) as the file's
// bytes, line breaks CR LF.
QByteArray fileBytes(const QString &raw, const CodePage &codePage)
{
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    qsizetype from = 0;
    for (qsizetype at = raw.indexOf(QChar::ParagraphSeparator); at >= 0;
         at = raw.indexOf(QChar::ParagraphSeparator, from)) {
        text += QStringView(raw).sliced(from, at - from);
        text += QLatin1String("\r\n");
        from = at + 1;
    }
    text += QStringView(raw).sliced(from);
    QByteArray bytes = codePage.byteOrderMark() ? CodePage::ByteOrderMark.toByteArray() : QByteArray();
    bytes += codePage.encode(text);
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
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A job on the worker uses this object, so it must end first; a call to written still queued
    // is dropped by Qt along with the object.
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
    // This timer starts over at each change, the other keeps running. With a key every 2 seconds
    // the 3-second pause never comes, and the copy is taken 30 seconds after the first change.
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
    // m_pending is already set, so renamed takes the lock for the new path itself and the test
    // below then finds it held.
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
        // One write at a time: the next one follows the pause again.
        m_quiet.start();
        return;
    }
    m_pending = false;
    m_busy = true;
    // The one copy on this thread: the text as the document holds it.
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    entry.originalPath = m_path;
    entry.codePage = m_editor.codePage();
    const QString raw = m_editor.document()->toRawText();
    const QString file = RecoveryFiles::ownFile();
    const auto observe = observer;
    // The window waits for this job before it goes, so this outlives it.
    m_worker.start([this, entry, raw, file, observe]() mutable {
        entry.bytes = fileBytes(raw, entry.codePage);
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
