#include "engine/HeadMarks.h"

#include "engine/EditorText.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Marks of one line; the document deletes them with their line, which takes
// them out of the counts.
class LineMarks : public QTextBlockUserData
{
public:
    explicit LineMarks(std::shared_ptr<HeadMarks::Counts> counts)
        : m_counts(std::move(counts))
    {
    }
    ~LineMarks() override { set(false, false, false); }

    bool head() const { return m_head; }

    void set(bool charset, bool head, bool headEnd)
    {
        m_counts->charset += int(charset) - int(m_charset);
        m_counts->head += int(head) - int(m_head);
        m_counts->headEnd += int(headEnd) - int(m_headEnd);
        m_charset = charset;
        m_head = head;
        m_headEnd = headEnd;
    }

private:
    std::shared_ptr<HeadMarks::Counts> m_counts;
    bool m_charset = false;
    bool m_head = false;
    bool m_headEnd = false;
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
    QTextBlock block = m_document.findBlock(position);
    const QTextBlock last = m_document.findBlock(position + charsAdded);
    // A large change (a load, a big paste) is read in one piece instead of
    // line by line, which would copy every line.
    const bool large = last.blockNumber() - block.blockNumber() > 256;
    const QString whole = large ? m_document.toRawText() : QString();
    while (block.isValid()) {
        if (large)
            markBlock(block, QStringView(whole).mid(block.position(), block.length() - 1));
        else
            markBlock(block, block.text());
        if (block == last)
            break;
        block = block.next();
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

void HeadMarks::markBlock(QTextBlock &block, QStringView text)
{
    const bool charset = containsIgnoringAsciiCase(text, QLatin1String("CHARSET=ISO-8859-2"));
    const bool head = containsIgnoringAsciiCase(text, QLatin1String("<HEAD>"));
    const bool headEnd = containsIgnoringAsciiCase(text, QLatin1String("</HEAD>"));
    auto *marks = static_cast<LineMarks *>(block.userData());
    if (!marks) {
        if (!charset && !head && !headEnd)
            return;
        marks = new LineMarks(m_counts);
        block.setUserData(marks);
    }
    marks->set(charset, head, headEnd);
}
