// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinLines.h"

#include <cstring>

// Walks a byte buffer line by line without copying. Each line is a view into the caller's bytes,
// which must outlive both the reader and its lines. The constructor cuts the text at the first
// character 26, so next() needs no test for it.
AddinLines::AddinLines(QByteArrayView text)
    : m_text(text)
{
    if (const auto *end = static_cast<const char *>(std::memchr(text.data(), 26, size_t(text.size()))))
        m_text = text.first(end - text.data());
}

bool AddinLines::next(QByteArrayView &line)
{
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return false;
    const char *start = m_text.data() + m_pos;
    const auto *cr = static_cast<const char *>(std::memchr(start, '\r', size_t(size - m_pos)));
    if (!cr) {
        line = m_text.sliced(m_pos);
        m_pos = size;
    } else {
        line = QByteArrayView(start, cr - start);
        m_pos = cr - m_text.data() + 1;
        // Only one LF is skipped, and only right after a CR: "a\r\r\nb" gives "a", an empty line
        // and "b".
        if (m_pos < size && m_text[m_pos] == '\n')
            ++m_pos;
    }
    ++m_number;
    return true;
}
