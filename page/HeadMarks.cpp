// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/HeadMarks.h"

#include "page/PageDocument.h"
#include "text/AsciiCase.h"
#include "text/Simd.h"

#include <algorithm>
#include <bit>
#include <vector>


namespace {

// Numbers of the lines that may hold a mark: those with "<HEAD>",
// "</HEAD>" or "CHARSET" in any case. Lines break as setPlainText breaks
// them: at CR LF, CR, LF, the paragraph separator and the frame marks.
// A mark is looked for only where "<H", "/H" or "CH" stands (either case).
// Where the processor allows, sixteen characters are taken at a time,
// packed to bytes with saturation: a character above U+00FF becomes 0x00 or
// 0xFF and so never passes for a Latin-1 one. The wide line breaks are
// compared whole, only in a lane that holds a character from U+2000 up.
// Line breaks are counted in byte counters, summed at a mark and every 255
// lanes.
std::vector<int> candidateLines(QStringView text)
{
    std::vector<int> lines;
    int line = 0;
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    // Whether the pair at j, j + 1 begins or holds a mark.
    const auto markAt = [&](qsizetype j) {
        const char16_t u = d[j];
        if (u == u'<')
            return AsciiCase::startsWith(text, j, QLatin1StringView("<head>"));
        if (u == u'/')
            return j >= 1 && AsciiCase::startsWith(text, j - 1, QLatin1StringView("</head>"));
        return AsciiCase::startsWith(text, j, QLatin1StringView("charset"));
    };
    const auto note = [&](int at) {
        if (lines.empty() || lines.back() != at)
            lines.push_back(at);
    };
    // One character: a line break (CR LF counted at its LF) or a mark's pair.
    const auto step = [&](qsizetype j) {
        const char16_t u = d[j];
        if (u == u'\n' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1
            || (u == u'\r' && !(j + 1 < n && d[j + 1] == u'\n'))) {
            ++line;
            return;
        }
        if ((u == u'<' || u == u'/' || (u | 0x20) == u'c') && j + 1 < n && (d[j + 1] | 0x20) == u'h'
            && markAt(j))
            note(line);
    };
    qsizetype i = 0;
#if defined(VELTRANE_SSE2)
    const auto load = [](const char16_t *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
    const auto bytesOf = [&](const char16_t *at) { return _mm_packus_epi16(load(at), load(at + 8)); };
    const auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    // U+2029, U+FDD0 and U+FDD1 among eight characters, as sixteen-bit masks.
    const auto wideBreaks = [](__m128i v) {
        const __m128i frame = _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)), _mm_set1_epi16(short(0xFDD1)));
        return _mm_or_si128(frame, _mm_cmpeq_epi16(v, _mm_set1_epi16(0x2029)));
    };
    const __m128i fold = _mm_set1_epi8(0x20);
    const __m128i zero = _mm_setzero_si128();
    __m128i counted = zero;
    const auto sumCounted = [&] {
        const __m128i sums = _mm_sad_epu8(counted, zero);
        line += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        counted = zero;
    };
    for (const qsizetype last = n - 17; i <= last;) {
        const qsizetype end = std::min(last, i + 254 * 16);
        for (; i <= end; i += 16) {
            const __m128i low = load(d + i);
            const __m128i high = load(d + i + 8);
            const __m128i a = _mm_packus_epi16(low, high);
            const __m128i b = bytesOf(d + i + 1); // each character's successor
            __m128i breaks = _mm_or_si128(is(a, '\n'), _mm_andnot_si128(is(b, '\n'), is(a, '\r')));
            const __m128i opens = _mm_or_si128(_mm_or_si128(is(a, '<'), is(a, '/')),
                                               is(_mm_or_si128(a, fold), 'c'));
            const __m128i pairs = _mm_and_si128(opens, is(_mm_or_si128(b, fold), 'h'));
            const unsigned found = unsigned(_mm_movemask_epi8(pairs));
            const __m128i fromU2000 = _mm_and_si128(_mm_or_si128(low, high), _mm_set1_epi16(short(0xE000)));
            const unsigned wide = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(fromU2000, zero))) ^ 0xFFFF;
            if ((found | wide) != 0) {
                if (wide != 0)
                    breaks = _mm_or_si128(breaks, _mm_packs_epi16(wideBreaks(low), wideBreaks(high)));
                if (found != 0) {
                    sumCounted();
                    const unsigned breakBits = unsigned(_mm_movemask_epi8(breaks));
                    for (unsigned rest = found; rest != 0; rest &= rest - 1) {
                        const int k = std::countr_zero(rest);
                        if (markAt(i + k))
                            note(line + std::popcount(breakBits & ((1u << k) - 1)));
                    }
                }
            }
            counted = _mm_sub_epi8(counted, breaks);
        }
        sumCounted();
    }
#endif
    for (; i < n; ++i)
        step(i);
    return lines;
}

} // namespace

HeadMarks::HeadMarks(const PageDocument &page)
    : m_page(page)
    , m_lineCount(page.lineCount())
{
    follow(0, 0, page.positionCount());
}

void HeadMarks::Counts::add(const Marks &marks, int sign)
{
    charset += sign * int(marks.charset);
    head += sign * int(marks.head);
    headEnd += sign * int(marks.headEnd);
}

HeadMarks::Marks HeadMarks::marksOf(QStringView text)
{
    Marks found;
    found.charset = AsciiCase::contains(text, QLatin1StringView("CHARSET=ISO-8859-2"));
    found.head = AsciiCase::contains(text, QLatin1StringView("<HEAD>"));
    found.headEnd = AsciiCase::contains(text, QLatin1StringView("</HEAD>"));
    return found;
}

void HeadMarks::follow(int position, int, int added)
{
    if (m_loading)
        return;
    // The change's lines now run from first to last; before it they ran to
    // last less the lines it added, and every later line moves by as many.
    const int lineCount = m_page.lineCount();
    const int moved = lineCount - m_lineCount;
    m_lineCount = lineCount;
    // A change that reaches the end names the position past the last line.
    const int first = m_page.lineAt(position).number();
    const int last = m_page.lineAt(qMin(position + added, m_page.positionCount() - 1)).number();
    std::vector<MarkedLine> fresh;
    PageDocument::Line line = m_page.line(first);
    for (; line.isValid(); line = line.next()) {
        const Marks marks = marksOf(line.text());
        if (marks.any())
            fresh.push_back({line.number(), marks});
        if (line.number() >= last)
            break;
    }
    const auto byLine = [](const MarkedLine &marked, int number) { return marked.line < number; };
    const auto from = std::lower_bound(m_lines.begin(), m_lines.end(), first, byLine);
    const auto to = std::lower_bound(from, m_lines.end(), last - moved + 1, byLine);
    if (moved != 0) {
        for (auto later = to; later != m_lines.end(); ++later)
            later->line += moved;
    }
    replaceMarks(int(from - m_lines.begin()), int(to - m_lines.begin()), fresh);
}

void HeadMarks::replaceMarks(int first, int last, const std::vector<MarkedLine> &fresh)
{
    const auto from = m_lines.begin() + first;
    const auto to = m_lines.begin() + last;
    for (auto old = from; old != to; ++old)
        m_counts.add(old->marks, -1);
    for (const MarkedLine &marked : fresh)
        m_counts.add(marked.marks, 1);
    // Typing on a marked line keeps the count of marked lines.
    if (to - from == qsizetype(fresh.size())) {
        std::copy(fresh.begin(), fresh.end(), from);
        return;
    }
    m_lines.insert(m_lines.erase(from, to), fresh.begin(), fresh.end());
}

void HeadMarks::beginLoad()
{
    m_loading = true;
}

void HeadMarks::endLoad(QStringView loadedText)
{
    m_loading = false;
    m_lines.clear();
    m_counts = {};
    m_lineCount = m_page.lineCount();
    for (const int number : candidateLines(loadedText)) {
        const PageDocument::Line line = m_page.line(number);
        const Marks marks = marksOf(line.text());
        if (line.isValid() && marks.any()) {
            m_lines.push_back({number, marks});
            m_counts.add(marks, 1);
        }
    }
}

int HeadMarks::firstHeadOffset() const
{
    const auto head = std::find_if(m_lines.begin(), m_lines.end(),
                                   [](const MarkedLine &marked) { return marked.marks.head; });
    if (head == m_lines.end())
        return -1;
    const PageDocument::Line line = m_page.line(head->line);
    const int column = int(AsciiCase::indexOf(line.text(), QLatin1StringView("<head>")));
    return m_page.offsetFromPosition(line.position()) + column;
}
