// SPDX-License-Identifier: GPL-3.0-or-later
#include "storeview/PageLoad.h"

#include "storeview/ChunkedGuess.h"

#include "files/FilePath.h"
#include "store/StoreLoader.h"
#include "store/TextStore.h"
#include "text/CharsetDeclaration.h"

#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

using Action = FileError::Action;

FileError tooLarge(const QString &path, qint64 size, qint64 most)
{
    FileError e = FileError::of(Action::Read, FileError::Cause::TooLarge, path);
    e.size = size;
    e.limit = most;
    return e;
}

std::optional<FileError> notRegular(const QString &path, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return FileError::of(Action::Read, FileError::Cause::IsFolder, path);
    if (!S_ISREG(st.st_mode))
        return FileError::of(Action::Read, FileError::Cause::NotRegularFile, path);
    return std::nullopt;
}

// Closes the file however the read ends.
struct OpenFile {
    int fd = -1;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Fills chunk from fd up to its size (less at the end of the file); false
// with error set when a read fails.
bool fill(int fd, QByteArray &chunk, qsizetype size, int &error)
{
    chunk.resize(size);
    qsizetype have = 0;
    while (have < size) {
        const ssize_t got = ::read(fd, chunk.data() + have, size_t(size - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        have += got;
    }
    chunk.truncate(have);
    return true;
}

// The whole lines a chunk's text holds (all of them at the end of the page).
QStringList topLines(const QString &text, bool atEnd)
{
    QStringList lines;
    qsizetype from = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines.append(text.sliced(from, i - from));
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    if (atEnd)
        lines.append(text.sliced(from));
    return lines;
}

// Opens the regular file at path, refused as FileRead refuses a folder, a
// pipe, a device or a file already larger than most.
std::optional<FileError> openRegular(const QString &path, qint64 most, OpenFile &file, struct stat &st)
{
    const QByteArray name = FilePath::toBytes(path);
    // Looked at before opening: opening a pipe would wait for a writer.
    if (::stat(name.constData(), &st) != 0)
        return FileError::system(Action::Read, path, errno);
    if (auto refused = notRegular(path, st))
        return refused;
    if (st.st_size > most)
        return tooLarge(path, st.st_size, most);
    file.fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0)
        return FileError::system(Action::Read, path, errno);
    // The name may have become a pipe between the look and the opening.
    if (::fstat(file.fd, &st) != 0)
        return FileError::system(Action::Read, path, errno);
    return notRegular(path, st);
}

// One pass over the file, from its start.
class Pass
{
public:
    Pass(const QString &path, int fd, const PageLoad::Hooks &hooks, qsizetype chunkBytes, qint64 most)
        : m_path(path), m_fd(fd), m_hooks(hooks), m_chunkBytes(chunkBytes), m_most(most)
    {
    }

    enum class End { Done, Cancelled, Failed, NotUtf8 };

    // Decodes every chunk in page into a new store; with guess, stops at
    // the first chunk that shows the page is no UTF-8 (and reads the rest
    // into guess only).
    End run(CodePage page, ChunkedGuess *guess, qint64 doneBefore, qint64 total);
    std::unique_ptr<TextStore> store;
    LineEnds::Count breaks;
    ContentHash hash;
    qint64 read = 0;
    std::optional<FileError> error;

private:
    bool next(QByteArray &chunk);
    void report(qint64 done, qint64 &total);

    const QString &m_path;
    int m_fd;
    const PageLoad::Hooks &m_hooks;
    qsizetype m_chunkBytes;
    qint64 m_most;
};

bool Pass::next(QByteArray &chunk)
{
    int code = 0;
    if (!fill(m_fd, chunk, m_chunkBytes, code)) {
        error = FileError::system(Action::Read, m_path, code);
        return false;
    }
    read += chunk.size();
    if (read > m_most) {
        error = tooLarge(m_path, read, m_most);
        return false;
    }
    return true;
}

void Pass::report(qint64 done, qint64 &total)
{
    // A file that grew is read on: the total grows with it.
    total = std::max(total, done);
    if (m_hooks.progress)
        m_hooks.progress(done, total);
}

Pass::End Pass::run(CodePage page, ChunkedGuess *guess, qint64 doneBefore, qint64 total)
{
    if (::lseek(m_fd, 0, SEEK_SET) < 0) {
        error = FileError::system(Action::Read, m_path, errno);
        return End::Failed;
    }
    store = std::make_unique<TextStore>();
    StoreLoader loader(*store, page);
    bool decoding = true;
    for (QByteArray chunk;;) {
        if (m_hooks.cancel && m_hooks.cancel->load())
            return End::Cancelled;
        const qint64 before = read;
        if (!next(chunk))
            return End::Failed;
        const bool atEnd = chunk.size() < m_chunkBytes;
        if (guess) {
            guess->add(chunk);
            decoding = decoding && guess->mayBeUtf8();
        }
        if (decoding) {
            hash.add(chunk);
            QByteArrayView bytes(chunk);
            if (before == 0 && page.byteOrderMark() && bytes.startsWith(CodePage::ByteOrderMark))
                bytes = bytes.sliced(CodePage::ByteOrderMark.size());
            loader.appendBytes(bytes);
            if (before == 0 && m_hooks.top)
                m_hooks.top(topLines(page.decode(bytes), atEnd));
        }
        report(doneBefore + read, total);
        if (atEnd)
            break;
    }
    if (!decoding)
        return End::NotUtf8;
    breaks = loader.breaks();
    loader.finish();
    return End::Done;
}

} // namespace

FileResult<PageLoad::Loaded> PageLoad::read(const QString &path, const Hooks &hooks, qsizetype chunkBytes,
                                            qint64 most, std::optional<CodePage::Set> as)
{
    // The start must hold the declaration, if the page has one.
    chunkBytes = std::max(chunkBytes, CharsetDeclaration::PrescanBytes);
    OpenFile file;
    struct stat st;
    if (auto refused = openRegular(path, most, file, st))
        return *refused;
    Loaded loaded;
    loaded.state = DiskState::ofOpenFile(file.fd);

    QByteArray start;
    int code = 0;
    if (!fill(file.fd, start, chunkBytes, code))
        return FileError::system(Action::Read, path, code);
    ChunkedGuess guess(start);
    const qint64 size = st.st_size;
    std::optional<CharsetGuess::Choice> choice = guess.settled();
    if (as)
        choice = CharsetGuess::Choice{CodePage(*as, start.startsWith(CodePage::ByteOrderMark)),
                                      guess.declared()};
    Pass first(path, file.fd, hooks, chunkBytes, most);
    Pass::End end = first.run(choice ? choice->page : CodePage(CodePage::Set::Utf8), choice ? nullptr : &guess,
                              0, size);
    Pass *done = &first;
    std::optional<Pass> second;
    if (end == Pass::End::Done && !choice)
        choice = guess.finish();
    if (end == Pass::End::NotUtf8) {
        first.store.reset();
        choice = guess.finish();
        second.emplace(path, file.fd, hooks, chunkBytes, most);
        end = second->run(choice->page, nullptr, first.read, first.read + size);
        done = &*second;
    }
    if (end == Pass::End::Failed)
        return *done->error;
    if (end == Pass::End::Cancelled) {
        Loaded none;
        none.cancelled = true;
        return none;
    }
    loaded.store = std::move(done->store);
    loaded.codePage = choice->page;
    loaded.declared = choice->declared;
    loaded.breaks = done->breaks;
    loaded.state.size = done->read;
    loaded.state.hash = done->hash.result();
    return loaded;
}

PageLoad::PageLoad(QObject *parent) : QObject(parent) {}

PageLoad::~PageLoad()
{
    if (!m_thread)
        return;
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

bool PageLoad::start(const QString &path, qsizetype chunkBytes, std::optional<CodePage::Set> as)
{
    if (m_thread)
        return false;
    m_cancel = false;
    m_loaded = Loaded();
    QThread *gui = thread();
    Hooks hooks;
    hooks.cancel = &m_cancel;
    // Queued to this object's thread, and dropped once the load is cancelled.
    hooks.progress = [this](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { if (!m_cancel) emit progress(done, total); }, Qt::QueuedConnection);
    };
    hooks.top = [this](const QStringList &lines) {
        QMetaObject::invokeMethod(
            this, [this, lines] { if (!m_cancel) emit topReady(lines); }, Qt::QueuedConnection);
    };
    m_thread = QThread::create([this, path, chunkBytes, as, hooks, gui] {
        auto result = std::make_unique<FileResult<Loaded>>(read(path, hooks, chunkBytes, MaxBytes, as));
        if (result->ok() && result->value().store)
            result->value().store->moveToThread(gui);
        m_result = std::move(result);
    });
    connect(m_thread, &QThread::finished, this, &PageLoad::workerEnded, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void PageLoad::cancel()
{
    m_cancel = true;
}

void PageLoad::workerEnded()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const std::unique_ptr<FileResult<Loaded>> result = std::move(m_result);
    if (m_cancel || (result->ok() && result->value().cancelled)) {
        emit cancelled();
        return;
    }
    if (!result->ok()) {
        emit failed(result->error());
        return;
    }
    m_loaded = std::move(result->value());
    emit loaded();
}

PageLoad::Loaded PageLoad::take()
{
    return std::move(m_loaded);
}
