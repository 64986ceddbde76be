// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/SpellingMarks.h"

#include "html/HtmlColouring.h"
#include "html/TextWords.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Time that lookups made while a line is coloured may take before the
// next idle step; more words wait for it.
constexpr qint64 kBurstBudgetNs = 1'500'000;
// Lines longer than this are not coloured, and not read ahead.
constexpr int kLongestLine = 10000;

} // namespace

SpellingMarks::SpellingMarks(QPlainTextEdit &editor, HtmlColouring &colouring)
    : QObject(&colouring)
    , m_editor(editor)
    , m_colouring(colouring)
    , m_underline(underlineFormat())
{
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &SpellingMarks::step);
    connect(editor.document(), &QTextDocument::contentsChange, this, &SpellingMarks::contentsChanged);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &SpellingMarks::caretMoved);
    m_characters = editor.document()->characterCount();
}

// It goes with the colouring, which holds it.
SpellingMarks::~SpellingMarks() = default;

QTextCharFormat SpellingMarks::underlineFormat()
{
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    return f;
}

bool SpellingMarks::setEnabled(bool on, const QString &dictionary)
{
    if (on && !m_loaded)
        m_loaded = m_checker.load(dictionary);
    if (on && !m_loaded)
        on = false;
    if (on == m_enabled)
        return on;
    m_enabled = on;
    m_pending.clear();
    m_colouring.setDecoration(on ? this : nullptr);
    if (on) {
        m_aheadLine = 0;
        m_ahead = QTextBlock();
        m_aheadState = HtmlLexer::TextState;
        startStep();
    } else {
        m_step.stop();
    }
    return on;
}

bool SpellingMarks::isWrong(const QString &word)
{
    return !m_ignored.contains(word) && !m_checker.isKnown(word);
}

void SpellingMarks::decorate(const QTextBlock &block, QStringView line, const std::vector<HtmlLexer::Span> &spans,
                             QList<QTextLayout::FormatRange> &ranges)
{
    if (!m_enabled)
        return;
    const int caret = m_editor.textCursor().position();
    const bool caretHere = caret >= block.position() && caret < block.position() + block.length();
    if (caretHere)
        m_plainFrom = m_plainTo = -1;
    for (const TextWords::Word &w : TextWords::words(line, spans)) {
        const QString word = line.mid(w.start, w.length).toString();
        if (!m_checker.isAnswered(word)) {
            // A line typed into asks one or two new words; a screen shown
            // for the first time may ask hundreds, which wait.
            if (!m_burst.isValid())
                m_burst.start();
            if (m_burstNs >= kBurstBudgetNs) {
                m_pending.push_back({block.blockNumber(), word});
                startStep();
                continue;
            }
            const qint64 before = m_burst.nsecsElapsed();
            m_checker.isKnown(word);
            m_burstNs += m_burst.nsecsElapsed() - before;
            startStep();
        }
        if (!isWrong(word))
            continue;
        // Underlining the word being typed would lay its line out once
        // more for every key.
        const int from = block.position() + w.start;
        if (caretHere && caret >= from && caret <= from + w.length) {
            m_plainFrom = from;
            m_plainTo = from + w.length;
            continue;
        }
        ranges.append({w.start, w.length, m_underline});
    }
}

void SpellingMarks::startStep()
{
    if (!m_step.isActive())
        m_step.start();
}

void SpellingMarks::step()
{
    m_burstNs = 0;
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(StepMilliseconds) * 1'000'000;

    // The words on screen come first; each line that holds a wrong one is
    // coloured again.
    int lastLine = -1;
    bool lineWrong = false;
    const auto finishLine = [&] {
        if (lastLine >= 0 && lineWrong)
            m_colouring.refreshLine(m_editor.document()->findBlockByNumber(lastLine));
    };
    size_t done = 0;
    for (; done < m_pending.size() && clock.nsecsElapsed() < budget; ++done) {
        const Pending &p = m_pending[done];
        if (p.line != lastLine) {
            finishLine();
            lastLine = p.line;
            lineWrong = false;
        }
        lineWrong = isWrong(p.word) || lineWrong;
    }
    finishLine();
    m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(done));
    if (!m_pending.empty())
        return;

    // Then the rest of the document, read ahead from the top.
    std::vector<HtmlLexer::Span> spans;
    int lines = 0;
    const QTextDocument &doc = *m_editor.document();
    while (m_aheadLine < doc.blockCount()) {
        if (!m_ahead.isValid())
            m_ahead = doc.findBlockByNumber(m_aheadLine);
        const QString text = m_ahead.text();
        spans.clear();
        const int end = HtmlLexer::scanLine(text, m_aheadState, &spans);
        if (text.size() <= kLongestLine) {
            for (const TextWords::Word &w : TextWords::words(text, spans))
                m_checker.isKnown(text.mid(w.start, w.length));
        }
        m_aheadState = end;
        m_ahead = m_ahead.next();
        ++m_aheadLine;
        if (++lines % 8 == 0 && clock.nsecsElapsed() >= budget)
            return;
    }
    m_step.stop();
}

void SpellingMarks::contentsChanged(int from, int removed, int added)
{
    const int before = m_characters;
    m_characters = m_editor.document()->characterCount();
    // A new document: its words are read ahead from the top, and the words
    // ignored in the old one count again.
    if (from == 0 && removed >= before - 1 && added > 0) {
        m_ignored.clear();
        m_pending.clear();
        if (m_enabled) {
            m_aheadLine = 0;
            m_ahead = QTextBlock();
            m_aheadState = HtmlLexer::TextState;
            startStep();
        }
        return;
    }
    // The block read next may have gone with the change: it is found again
    // by its number. Changed lines are checked when they are coloured, so
    // reading ahead does not go back for them.
    m_ahead = QTextBlock();
    // Pending words keep their lines only roughly; they are looked up all
    // the same.
}

void SpellingMarks::caretMoved()
{
    if (m_plainFrom < 0)
        return;
    const int caret = m_editor.textCursor().position();
    if (caret >= m_plainFrom && caret <= m_plainTo)
        return;
    const QTextBlock block = m_editor.document()->findBlock(m_plainFrom);
    m_plainFrom = m_plainTo = -1;
    m_colouring.refreshLine(block);
}

SpellingMarks::Found SpellingMarks::misspelledAt(int position)
{
    const QTextBlock block = m_editor.document()->findBlock(position);
    if (!m_enabled || !block.isValid())
        return {};
    // The word at the caret is wrong too while it is left plain.
    if (m_plainFrom >= 0 && position >= m_plainFrom && position <= m_plainTo
        && m_editor.document()->findBlock(m_plainFrom) == block) {
        const QString word = block.text().mid(m_plainFrom - block.position(), m_plainTo - m_plainFrom);
        return isWrong(word) ? Found{m_plainFrom, word} : Found{};
    }
    const int column = position - block.position();
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        if (r.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline)
            continue;
        if (column >= r.start && column <= r.start + r.length)
            return {block.position() + r.start, block.text().mid(r.start, r.length)};
    }
    return {};
}

QStringList SpellingMarks::suggestions(const QString &word)
{
    return m_checker.suggestions(word, 8);
}

void SpellingMarks::addToSession(const QString &word)
{
    m_checker.addToSession(word);
    m_colouring.refresh();
}

void SpellingMarks::ignore(const QString &word)
{
    m_ignored.insert(word);
    m_colouring.refresh();
}
