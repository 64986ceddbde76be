#include "engine/HeadMarks.h"

#include "engine/EditorText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        std::optional<CodePage::Set> declared;

        bool any() const { return charset || head || headEnd || declared; }
    };

    explicit LineMarks(std::shared_ptr<HeadMarks::Counts> counts)
        : m_counts(std::move(counts))
    {
    }
    ~LineMarks() override { set({}); }

    bool head() const { return m_marks.head; }
    std::optional<CodePage::Set> declared() const { return m_marks.declared; }

    void set(const Marks &marks)
    {
        m_counts->charset += int(marks.charset) - int(m_marks.charset);
        m_counts->head += int(marks.head) - int(m_marks.head);
        m_counts->headEnd += int(marks.headEnd) - int(m_marks.headEnd);
        if (m_marks.declared)
            --m_counts->declared[size_t(*m_marks.declared)];
        if (marks.declared)
            ++m_counts->declared[size_t(*marks.declared)];
        m_marks = marks;
    }

private:
    std::shared_ptr<HeadMarks::Counts> m_counts;
    Marks m_marks;
};

// Whether text holds needle, ASCII letters compared without case. The search
// jumps between occurrences of the needle's first non-letter character,
// which is far quicker than folding every character of a long document.
bool containsIgnoringAsciiCase(QStringView text, QLatin1String needle)
{
    qsizetype anchor = 0;
    while (anchor < needle.size() && QChar::isLetter(uchar(needle[anchor].toLatin1())))
        ++anchor;
    if (anchor == needle.size())
        anchor = 0;
    const QChar anchorChar = needle[anchor];
    for (qsizetype at = text.indexOf(anchorChar, anchor); at >= 0; at = text.indexOf(anchorChar, at + 1)) {
        const qsizetype start = at - anchor;
        if (start + needle.size() > text.size())
            return false;
        bool same = true;
        for (qsizetype i = 0; i < needle.size() && same; ++i) {
            char16_t c = text[start + i].unicode();
            if (c >= u'a' && c <= u'z')
                c -= 32;
            same = c == char16_t(uchar(needle[i].toLatin1()));
        }
        if (same)
            return true;
    }
    return false;
}

bool startsWithFolded(QStringView text, qsizetype at, QLatin1String upper)
{
    if (at + upper.size() > text.size())
        return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        char16_t c = text[at + i].unicode();
        if (c >= u'a' && c <= u'z')
            c -= 32;
        if (c != char16_t(uchar(upper[i].toLatin1())))
            return false;
    }
    return true;
}

// Numbers of the lines that may hold a mark: those with "<HEAD>",
// "</HEAD>" or "CHARSET" in any case. Lines break as setPlainText breaks
// them: at CR LF, CR, LF, the paragraph separator and the frame marks.
// A mark is looked for only where "HE" or "CH" stands (either case), and
// where the processor allows, eight characters without those pairs are
// passed at a time, their line breaks counted together.
std::vector<int> candidateLines(QStringView text)
{
    std::vector<int> lines;
    int line = 0;
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    const auto note = [&] {
        if (lines.empty() || lines.back() != line)
            lines.push_back(line);
    };
    // One character: a line break (CR LF counted at its LF) or a mark's pair.
    const auto step = [&](qsizetype j) {
        const char16_t u = d[j];
        if (u == u'\n' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1
            || (u == u'\r' && !(j + 1 < n && d[j + 1] == u'\n'))) {
            ++line;
            return;
        }
        const char16_t f = u | 0x20;
        if ((f != u'h' && f != u'c') || j + 1 >= n)
            return;
        const char16_t g = d[j + 1] | 0x20;
        if (f == u'h' && g == u'e'
            && ((j >= 1 && startsWithFolded(text, j - 1, QLatin1String("<HEAD>")))
                || (j >= 2 && startsWithFolded(text, j - 2, QLatin1String("</HEAD>")))))
            note();
        else if (f == u'c' && g == u'h' && startsWithFolded(text, j, QLatin1String("CHARSET")))
            note();
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const auto load = [](const char16_t *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
    const auto is = [](__m128i v, char16_t c) { return _mm_cmpeq_epi16(v, _mm_set1_epi16(short(c))); };
    const __m128i fold = _mm_set1_epi16(0x20);
    for (; i + 9 <= n; i += 8) {
        const __m128i a = load(d + i);
        const __m128i b = load(d + i + 1); // each character's successor
        const __m128i fa = _mm_or_si128(a, fold);
        const __m128i fb = _mm_or_si128(b, fold);
        const __m128i pairs = _mm_or_si128(_mm_and_si128(is(fa, u'h'), is(fb, u'e')),
                                           _mm_and_si128(is(fa, u'c'), is(fb, u'h')));
        if (_mm_movemask_epi8(pairs) != 0) {
            for (qsizetype j = i; j < i + 8; ++j)
                step(j);
            continue;
        }
        const __m128i loneCr = _mm_andnot_si128(is(b, u'\n'), is(a, u'\r'));
        const __m128i breaks = _mm_or_si128(
            _mm_or_si128(is(a, u'\n'), loneCr),
            _mm_or_si128(is(a, QChar::ParagraphSeparator), _mm_or_si128(is(a, 0xFDD0), is(a, 0xFDD1))));
        line += std::popcount(unsigned(_mm_movemask_epi8(breaks))) / 2;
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
        const int column = int(EditorText::upperAscii(block.text()).indexOf(QLatin1String("<HEAD>")));
        return EditorText::offsetFromPosition(m_document, block.position()) + column;
    }
    return -1;
}

std::optional<CodePage::Set> HeadMarks::declaredSet() const
{
    int kinds = 0;
    std::optional<CodePage::Set> only;
    for (size_t set = 0; set < m_counts->declared.size(); ++set) {
        if (m_counts->declared[set] > 0) {
            ++kinds;
            only = CodePage::Set(set);
        }
    }
    if (kinds <= 1)
        return only;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const auto *marks = static_cast<const LineMarks *>(block.userData());
        if (marks && marks->declared())
            return marks->declared();
    }
    return std::nullopt;
}

void HeadMarks::markBlock(QTextBlock &block, QStringView text)
{
    LineMarks::Marks found;
    found.charset = containsIgnoringAsciiCase(text, QLatin1String("CHARSET=ISO-8859-2"));
    found.head = containsIgnoringAsciiCase(text, QLatin1String("<HEAD>"));
    found.headEnd = containsIgnoringAsciiCase(text, QLatin1String("</HEAD>"));
    found.declared = CodePage::declaredIn(text);
    auto *marks = static_cast<LineMarks *>(block.userData());
    if (!marks) {
        if (!found.any())
            return;
        marks = new LineMarks(m_counts);
        block.setUserData(marks);
    }
    marks->set(found);
}
