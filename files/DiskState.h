// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// What a file on disk was when the editor last read or wrote it: its
// identity, size, modification time and a hash of its bytes, so that another
// program's change is told from the editor's own.
struct DiskState {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 hash = 0;

    // Only the system's facts (no hash): exists false when there is no file.
    static DiskState ofPath(const QByteArray &path);
    static DiskState ofOpenFile(int fd);

    bool sameFacts(const DiskState &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs;
    }
};

// The hash of a file's bytes, the same however they are handed in: they are
// taken in blocks of a fixed size.
class ContentHash
{
public:
    void add(const char *data, qsizetype size);
    void add(const QByteArray &bytes) { add(bytes.constData(), bytes.size()); }
    quint64 result() const;

    static quint64 of(const QByteArray &bytes);

private:
    static constexpr qsizetype Block = 1 << 16;
    void addBlock(const char *data, qsizetype size);

    quint64 m_value = 0x9E3779B97F4A7C15ULL;
    QByteArray m_pending;
};

namespace DiskCheck {

enum class Change { None, Changed, Deleted };

// Compares the file at path with what the editor remembers of it: the
// facts first, and the bytes when only the time or the identity moved (a
// copy put back, a touch); then the remembered facts follow the file's.
Change compare(const QByteArray &path, DiskState &remembered);

} // namespace DiskCheck
