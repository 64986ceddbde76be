// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LineEnds.h"

#include "text/Simd.h"

LineEnds::Count LineEnds::count(QStringView text)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    Count found;
    qsizetype i = 0;
#if defined(VELTRANE_SSE2)
    // Characters past U+00FF saturate to 0xFF when packed to bytes, which is
    // neither break. Each byte lane counts at most 255 matches before the
    // sums are taken.
    const auto load = [](const char16_t *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
    const __m128i zero = _mm_setzero_si128();
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const auto sum = [&](__m128i counted) {
        const __m128i sums = _mm_sad_epu8(counted, zero);
        return qsizetype(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    };
    while (i + 16 <= n) {
        __m128i feeds = zero;
        __m128i returns = zero;
        const qsizetype end = std::min(n - 16, i + 254 * 16);
        for (; i <= end; i += 16) {
            const __m128i bytes = _mm_packus_epi16(load(d + i), load(d + i + 8));
            feeds = _mm_sub_epi8(feeds, _mm_cmpeq_epi8(bytes, lf));
            returns = _mm_sub_epi8(returns, _mm_cmpeq_epi8(bytes, cr));
        }
        found.feeds += sum(feeds);
        found.returns += sum(returns);
    }
#endif
    for (; i < n; ++i) {
        found.feeds += d[i] == u'\n';
        found.returns += d[i] == u'\r';
    }
    return found;
}

QLatin1StringView LineEnds::characters(LineBreak lineBreak)
{
    return lineBreak == LineBreak::Lf ? QLatin1StringView("\n") : QLatin1StringView("\r\n");
}

QString LineEnds::name(LineBreak lineBreak)
{
    return lineBreak == LineBreak::Lf ? QStringLiteral("LF") : QStringLiteral("CR LF");
}
