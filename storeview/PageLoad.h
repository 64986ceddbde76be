// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskState.h"
#include "files/FileResult.h"
#include "text/CodePage.h"
#include "text/LineEnds.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class TextStore;

// A page read and decoded in chunks straight into a store of its own, in a
// worker: no string or byte array of the whole page on the way, the lines
// indexed as the chunks come. Its set is chosen as opening chooses it
// (ChunkedGuess); a page that declares none is decoded as UTF-8 while it
// may be UTF-8, and read a second time in the weighed set when it turns out
// not to be. The top of the page (the first chunk's whole lines) is handed
// over early, the filled store at the end; a cancelled load leaves nothing.
// The file is what it is while it is read: the bytes read are the text, and
// the disk state noted (the facts at opening, the size and hash of the bytes
// read) makes a later save ask when the file changed meanwhile.
class PageLoad : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype ChunkBytes = 256 * 1024;
    // As opening refuses a larger page.
    static constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

    struct Loaded {
        std::unique_ptr<TextStore> store;
        CodePage codePage;
        QString declared;
        DiskState state;
        // The line breaks as the file has them.
        LineEnds::Count breaks;
        bool cancelled = false;
    };
    struct Hooks {
        const std::atomic<bool> *cancel = nullptr;
        // Bytes read so far and the bytes to read; done never goes back.
        std::function<void(qint64 done, qint64 total)> progress;
        // The first chunk's lines, without breaks (again after a second start).
        std::function<void(const QStringList &lines)> top;
    };
    // The whole load on the calling thread; the store lives there. With as,
    // the page is read in that set, as opening in a chosen set reads it.
    static FileResult<Loaded> read(const QString &path, const Hooks &hooks, qsizetype chunkBytes = ChunkBytes,
                                   qint64 most = MaxBytes, std::optional<CodePage::Set> as = std::nullopt);

    explicit PageLoad(QObject *parent = nullptr);
    // Cancels a load under way and waits for its worker.
    ~PageLoad() override;

    // Starts loading in a worker; false while a load is under way.
    bool start(const QString &path, qsizetype chunkBytes = ChunkBytes,
               std::optional<CodePage::Set> as = std::nullopt);
    // The worker stops at its next chunk; cancelled follows, nothing else.
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }
    // After loaded: the store (now on this object's thread) and its facts.
    Loaded take();

signals:
    void progress(qint64 done, qint64 total);
    void topReady(const QStringList &lines);
    void loaded();
    void failed(const FileError &error);
    void cancelled();

private:
    void workerEnded();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel = false;
    std::unique_ptr<FileResult<Loaded>> m_result;
    Loaded m_loaded;
};
