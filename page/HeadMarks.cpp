// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/HeadMarks.h"

#include "text/AsciiCase.h"
#include "page/StoreText.h"
#include "text/Simd.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <bit>
#include <vector>


namespace {

// Marks of one line; the document deletes them with their line, which takes
// them out of the counts.
class LineMarks : public QTextBlockUserData
{
public:
    struct Marks {
        bool charset = false;
        bool head = false;
        bool headEnd = false;

        bool any() const { return charset || head || headEnd; }
    };

    explicit LineMarks(std::shared_ptr<HeadMarks::Counts> counts)
        : m_counts(std::move(counts))
    {
    }
    ~LineMarks() override { set({}); }

    bool head() const { return m_marks.head; }

    void set(const Marks &marks)
    {
        m_counts->charset += int(marks.charset) - int(m_marks.charset);
        m_counts->head += int(marks.head) - int(m_marks.head);
        m_counts->headEnd += int(marks.headEnd) - int(m_marks.headEnd);
        m_marks = marks;
    }

private:
    std::shared_ptr<HeadMarks::Counts> m_counts;
    Marks m_marks;
};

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

HeadMarks::HeadMarks(QTextDocument &document)
    : QObject(&document)
    , m_document(document)
    , m_counts(std::make_shared<Counts>())
{
    connect(&document, &QTextDocument::contentsChange, this, &HeadMarks::contentsChange);
    contentsChange(0, 0, document.characterCount());
}

void HeadMarks::contentsChange(int position, int, int charsAdded)
{
    if (m_loading)
        return;
    QTextBlock block = m_document.findBlock(position);
    // A change that reaches the end names the position past the last line.
    const QTextBlock last = m_document.findBlock(qMin(position + charsAdded, m_document.characterCount() - 1));
    while (block.isValid()) {
        markBlock(block, block.text());
        if (block == last)
            break;
        block = block.next();
    }
}

void HeadMarks::beginLoad()
{
    m_loading = true;
}

void HeadMarks::endLoad(QStringView loadedText)
{
    m_loading = false;
    for (const int line : candidateLines(loadedText)) {
        QTextBlock block = m_document.findBlockByNumber(line);
        markBlock(block, block.text());
    }
}

int HeadMarks::firstHeadOffset() const
{
    if (!hasHead())
        return -1;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const auto *marks = static_cast<const LineMarks *>(block.userData());
        if (!marks || !marks->head())
            continue;
        const int column = int(AsciiCase::indexOf(block.text(), QLatin1StringView("<head>")));
        return StoreText::offsetFromPosition(m_document, block.position()) + column;
    }
    return -1;
}

void HeadMarks::markBlock(QTextBlock &block, QStringView text)
{
    LineMarks::Marks found;
    found.charset = AsciiCase::contains(text, QLatin1StringView("CHARSET=ISO-8859-2"));
    found.head = AsciiCase::contains(text, QLatin1StringView("<HEAD>"));
    found.headEnd = AsciiCase::contains(text, QLatin1StringView("</HEAD>"));
    auto *marks = static_cast<LineMarks *>(block.userData());
    if (!marks) {
        if (!found.any())
            return;
        marks = new LineMarks(m_counts);
        block.setUserData(marks);
    }
    marks->set(found);
}
