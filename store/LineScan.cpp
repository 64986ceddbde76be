// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/LineScan.h"

#include "text/Simd.h"

namespace {

template <bool WithReturns>
qsizetype next(QStringView text, qsizetype from)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = from;
#if defined(VELTRANE_SSE2)
    const __m128i lf = _mm_set1_epi16('\n');
    const __m128i cr = _mm_set1_epi16('\r');
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        __m128i hits = _mm_cmpeq_epi16(chars, lf);
        if constexpr (WithReturns)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi16(chars, cr));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (d[i] == u'\n' || (WithReturns && d[i] == u'\r'))
            return i;
    }
    return n;
}

} // namespace

qsizetype LineScan::nextFeed(QStringView text, qsizetype from)
{
    return next<false>(text, from);
}

qsizetype LineScan::nextBreak(QStringView text, qsizetype from)
{
    return next<true>(text, from);
}
