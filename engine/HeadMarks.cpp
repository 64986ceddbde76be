#include "engine/HeadMarks.h"

#include "engine/EditorText.h"

#include <QTextBlock>
#include <QTextDocument>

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
// them: at CR LF, CR, LF and the paragraph separator.
std::vector<int> candidateLines(QStringView text)
{
    std::vector<int> lines;
    int line = 0;
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        switch (d[i]) {
        case u'\r':
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
            ++line;
            break;
        case u'\n':
        case QChar::ParagraphSeparator:
        case 0xFDD0: // the frame marks break a line too
        case 0xFDD1:
            ++line;
            break;
        case u'<':
            if ((startsWithFolded(text, i, QLatin1String("<HEAD>")) || startsWithFolded(text, i, QLatin1String("</HEAD>")))
                && (lines.empty() || lines.back() != line))
                lines.push_back(line);
            break;
        case u'c':
        case u'C':
            if (startsWithFolded(text, i, QLatin1String("CHARSET")) && (lines.empty() || lines.back() != line))
                lines.push_back(line);
            break;
        default:
            break;
        }
    }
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
