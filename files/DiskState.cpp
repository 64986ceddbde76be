// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskState.h"


#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

DiskState fromStat(const struct stat &st)
{
    DiskState s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

} // namespace

DiskState DiskState::ofPath(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return {};
    return fromStat(st);
}

DiskState DiskState::ofOpenFile(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return {};
    return fromStat(st);
}

// A word at a time, multiplied and folded: the same in every process (Qt's
// own hashes take a seed per process), a few gigabytes a second.
void ContentHash::addBlock(const char *data, qsizetype size)
{
    constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ULL;
    quint64 h = m_value ^ quint64(size);
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word;
        std::memcpy(&word, data + at, 8);
        h = (h ^ word) * Multiplier;
        h ^= h >> 29;
    }
    quint64 tail = 0;
    std::memcpy(&tail, data + at, size_t(size - at));
    h = (h ^ tail) * Multiplier;
    m_value = h ^ (h >> 32);
}

void ContentHash::add(const char *data, qsizetype size)
{
    if (!m_pending.isEmpty()) {
        const qsizetype take = std::min(size, Block - m_pending.size());
        m_pending.append(data, take);
        data += take;
        size -= take;
        if (m_pending.size() < Block)
            return;
        addBlock(m_pending.constData(), Block);
        m_pending.resize(0);
    }
    while (size >= Block) {
        addBlock(data, Block);
        data += Block;
        size -= Block;
    }
    if (size > 0)
        m_pending.append(data, size);
}

quint64 ContentHash::result() const
{
    ContentHash last = *this;
    if (!last.m_pending.isEmpty())
        last.addBlock(last.m_pending.constData(), last.m_pending.size());
    return last.m_value;
}

quint64 ContentHash::of(const QByteArray &bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.result();
}

DiskCheck::Change DiskCheck::compare(const QByteArray &path, DiskState &remembered)
{
    const DiskState now = DiskState::ofPath(path);
    if (!now.exists)
        return remembered.exists ? Change::Deleted : Change::None;
    if (!remembered.exists)
        return Change::Changed;
    if (now.sameFacts(remembered))
        return Change::None;
    if (now.size != remembered.size)
        return Change::Changed;
    // Same size, another time or inode: the bytes decide.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Change::Changed;
    ContentHash hash;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        hash.add(buffer.constData(), got);
        total += got;
    }
    ::close(fd);
    if (total != remembered.size || hash.result() != remembered.hash)
        return Change::Changed;
    const quint64 same = remembered.hash;
    remembered = now;
    remembered.hash = same;
    return Change::None;
}
