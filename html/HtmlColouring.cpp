// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/HtmlColouring.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

using HtmlLexer::Kind;

// Lines an edit may touch and still be coloured at once, inside the change,
// so that the editor lays them out only once.
constexpr int kColourInChange = 8;
// States read at once after an edit before the rest is left to idle time.
constexpr int kStatesInChange = 256;
// Longer lines are left plain: their many pieces would cost more to lay
// out than the line itself.
constexpr int kLongestColouredLine = 10000;
// Time a paint may spend reading the states above the lines it shows.
constexpr qint64 kPaintBudgetNs = 2'000'000;

// What a block's user state holds (the document keeps -1 for a block never
// read): the state the line ends in, then what its colours were made for,
// its start state and whether that was guessed, then the palette
// generation (0: not coloured). The user data belongs to the head marks.
constexpr int kNoState = 63;
constexpr int kStateBits = 6;
constexpr int kMarkBits = 7;
constexpr int kGenerationShift = kStateBits + kMarkBits;
constexpr unsigned kGenerations = 0xFFFF;
// Colours made before the start state was known never match a real state.
constexpr int kGuessed = 1 << kStateBits;

int endStateOf(int userState)
{
    return userState < 0 ? kNoState : userState & kNoState;
}

unsigned generationOf(int userState)
{
    return userState < 0 ? 0 : (unsigned(userState) >> kGenerationShift) & kGenerations;
}

int colouredFor(int userState)
{
    return userState < 0 ? -1 : (userState >> kStateBits) & ((1 << kMarkBits) - 1);
}

int withEndState(int userState, int end)
{
    return (userState < 0 ? 0 : userState & ~kNoState) | end;
}

int withColours(int userState, unsigned generation, int mark)
{
    return endStateOf(userState) | (mark << kStateBits) | int(generation << kGenerationShift);
}

// The text of a changed block no longer matches its colours.
void forgetColours(QTextBlock block)
{
    if (generationOf(block.userState()) != 0)
        block.setUserState(endStateOf(block.userState()));
}

QColor tone(bool dark, qreal hue, qreal saturation)
{
    hue -= std::floor(hue);
    return QColor::fromHslF(float(hue), float(saturation), dark ? 0.74f : 0.34f);
}

QColor mix(const QColor &a, const QColor &b, qreal towardsB)
{
    const auto channel = [&](float x, float y) { return float(x + (y - x) * towardsB); };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

} // namespace

HtmlColouring::HtmlColouring(QPlainTextEdit &editor)
    : QObject(&editor)
    , m_editor(editor)
    , m_doc(editor.document())
    , m_viewport(editor.viewport())
    , m_editorObject(&editor)
    , m_formats(formatsFor(editor.palette()))
{
    m_blockCount = m_doc->blockCount();
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &HtmlColouring::idleStep);
    connect(m_doc, &QTextDocument::contentsChange, this, &HtmlColouring::contentsChanged);
    // Lines scrolled into view are coloured before the paint, so that they
    // are drawn once.
    connect(&editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
        if (dy != 0)
            colourShownLines();
    });
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
    startIdle();
}

std::array<QTextCharFormat, HtmlLexer::KindCount> HtmlColouring::formatsFor(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = base.lightnessF() < 0.5;
    const float linkHue = palette.color(QPalette::Link).hslHueF();
    const qreal hue = linkHue < 0 ? 0.6 : linkHue;

    std::array<QTextCharFormat, HtmlLexer::KindCount> formats;
    formats[HtmlLexer::Tag].setForeground(tone(dark, hue, 0.6));
    formats[HtmlLexer::AttributeName].setForeground(tone(dark, hue + 0.5, 0.6));
    formats[HtmlLexer::AttributeValue].setForeground(tone(dark, hue - 0.36, 0.6));
    formats[HtmlLexer::Comment].setForeground(mix(text, base, 0.45));
    formats[HtmlLexer::Entity].setForeground(tone(dark, hue + 0.25, 0.55));
    formats[HtmlLexer::Script].setForeground(tone(dark, hue - 0.17, 0.35));
    formats[HtmlLexer::Style].setForeground(tone(dark, hue + 0.08, 0.35));
    return formats;
}

bool HtmlColouring::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address only: events also come while the editor is
    // being destroyed, when its members may no longer be called.
    if (watched == m_viewport && event->type() == QEvent::Paint)
        colourShownLines();
    else if (watched == m_editorObject && event->type() == QEvent::PaletteChange)
        paletteChanged();
    return QObject::eventFilter(watched, event);
}

void HtmlColouring::setDecoration(LineDecoration *decoration)
{
    m_decoration = decoration;
    refresh();
}

void HtmlColouring::refresh()
{
    m_generation = m_generation % kGenerations + 1;
    ++m_changes;
    m_editor.viewport()->update();
}

void HtmlColouring::refreshLine(const QTextBlock &block)
{
    const int line = block.blockNumber();
    if (!block.isValid() || line < m_windowTop || line > m_windowLast || generationOf(block.userState()) == 0)
        return;
    forgetColours(block);
    bool known = false;
    const int start = startStateOf(block, &known);
    colour(block, line, start, known);
}

void HtmlColouring::paletteChanged()
{
    m_formats = formatsFor(m_editor.palette());
    // Every coloured line is made again when it is shown next.
    m_generation = m_generation % kGenerations + 1;
    ++m_changes;
    m_editor.viewport()->update();
}

void HtmlColouring::contentsChanged(int from, int removed, int added)
{
    ++m_changes;
    const int count = m_doc->blockCount();
    const int delta = count - m_blockCount;
    m_blockCount = count;
    m_next = QTextBlock();

    const QTextBlock first = m_doc->findBlock(from);
    QTextBlock last = m_doc->findBlock(from + added);
    if (!last.isValid())
        last = m_doc->lastBlock();
    const int a = first.blockNumber();
    const int b = last.blockNumber();
    // Blocks inside a larger change are new and carry no colours.
    if (b - a <= kColourInChange) {
        for (QTextBlock block = first; block.isValid() && block.blockNumber() <= b; block = block.next())
            forgetColours(block);
    } else {
        forgetColours(first);
        forgetColours(last);
    }

    if (b - delta < m_windowTop) {
        m_windowTop += delta;
        m_windowLast += delta;
    } else if (b - delta <= m_windowLast) {
        m_windowLast += delta;
    }

    if (a < m_known) {
        const int oldLast = b - delta;
        m_trustedEnd = m_known > oldLast ? m_known + delta : b + 1;
        m_known = a;
        m_changedEnd = b;
    } else {
        m_trustedEnd = qMin(m_trustedEnd, a);
        if (m_changedEnd >= a)
            m_changedEnd = qMax(b, m_changedEnd + delta);
    }

    if (m_known == a && b - a < kColourInChange) {
        // The editor lays out the lines the change spans after this signal
        // (as it counts them); marking them dirty too would make it redraw
        // the whole view.
        m_laidOutAnyway = m_doc->findBlock(qMax(0, from + removed + added - 1)).blockNumber();
        for (int i = 0; i <= b - a && m_known <= b; ++i)
            readNextState(true);
        m_laidOutAnyway = -1;
        for (int i = 0; i < kStatesInChange && m_known < m_trustedEnd; ++i)
            readNextState(false);
    }
    startIdle();
}

void HtmlColouring::startIdle()
{
    if (m_known < m_blockCount && !m_idle.isActive())
        m_idle.start();
}

void HtmlColouring::idleStep()
{
    const int before = m_known;
    const auto [top, last] = shownLines();
    readStatesUpTo(m_blockCount - 1, qint64(StepMilliseconds) * 1'000'000);
    // Lines shown with guessed colours get their real ones.
    if (top.isValid() && before <= last && m_known > top.blockNumber())
        m_editor.viewport()->update();
    if (m_known >= m_blockCount)
        m_idle.stop();
}

bool HtmlColouring::readStatesUpTo(int lastLine, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    int sinceCheck = 0;
    while (m_known <= lastLine && m_known < m_blockCount) {
        readNextState(false);
        if (++sinceCheck == 16) {
            sinceCheck = 0;
            if (clock.nsecsElapsed() >= budgetNs)
                break;
        }
    }
    return m_known > lastLine;
}

void HtmlColouring::readNextState(bool colourIt)
{
    if (!m_next.isValid() || m_next.blockNumber() != m_known)
        m_next = m_doc->findBlockByNumber(m_known);
    QTextBlock block = m_next;
    const int start = m_known == 0 ? HtmlLexer::TextState : endStateOf(block.previous().userState());
    // A line already coloured is coloured again, so it never shows stale colours.
    const int end = colourIt || generationOf(block.userState()) != 0
                        ? colour(block, m_known, start, true)
                        : HtmlLexer::scanLine(block.text(), start);
    const bool same = endStateOf(block.userState()) == end;
    block.setUserState(withEndState(block.userState(), end));
    const int line = m_known++;
    m_next = block.next();
    if (same && line > m_changedEnd && m_trustedEnd > m_known) {
        m_known = m_trustedEnd;
        m_next = QTextBlock();
    }
}

void HtmlColouring::keepOnly(int top, int last)
{
    const int page = last - top + 1;
    const int from = qMax(0, top - page);
    const int to = last + page;
    // Lines leaving the window around the screen drop their colours and
    // shapes; they are made again if they come back.
    const auto release = [this](int first, int end) {
        if (first > end)
            return;
        int line = first;
        int dirtyFrom = -1;
        int dirtyEnd = -1;
        for (QTextBlock block = m_doc->findBlockByNumber(first); block.isValid() && line <= end;
             block = block.next(), ++line) {
            if (generationOf(block.userState()) == 0)
                continue;
            block.setUserState(endStateOf(block.userState()));
            QTextLayout *layout = block.layout();
            layout->setCacheEnabled(false);
            // Setting formats is the layout's public way to drop its shapes;
            // an empty list alone does nothing when it had none.
            layout->setFormats({QTextLayout::FormatRange{0, 0, {}}});
            layout->setFormats({});
            if (dirtyFrom < 0)
                dirtyFrom = block.position();
            dirtyEnd = block.position() + block.length() - 1;
        }
        // Setting formats leaves a pending change of those lines in the
        // document, which the next edit would report as reaching from here
        // to itself (a whole-document change when the view jumped): it is
        // handed to the layout now.
        if (dirtyFrom >= 0)
            m_doc->markContentsDirty(dirtyFrom, qMax(1, dirtyEnd - dirtyFrom));
    };
    if (m_windowLast >= m_windowTop) {
        release(m_windowTop, qMin(m_windowLast, from - 1));
        release(qMax(m_windowTop, to + 1), m_windowLast);
    }
    m_windowTop = from;
    m_windowLast = to;
}

int HtmlColouring::startStateOf(const QTextBlock &block, bool *known) const
{
    const int line = block.blockNumber();
    *known = line <= m_known;
    if (line == 0)
        return HtmlLexer::TextState;
    const int previous = endStateOf(block.previous().userState());
    return previous != kNoState ? previous : HtmlLexer::TextState;
}

int HtmlColouring::knownStartState(const QTextBlock &block) const
{
    bool known = false;
    const int state = startStateOf(block, &known);
    return known ? state : -1;
}

int HtmlColouring::colour(QTextBlock block, int line, int startState, bool known)
{
    // Only reading the states sets a line's end state: the states past an
    // edit are compared with the ones they had before it.
    const int mark = known ? startState : (startState | kGuessed);
    const int userState = block.userState();
    if (generationOf(userState) == m_generation && colouredFor(userState) == mark) {
        if (line < m_known)
            return endStateOf(userState);
        return HtmlLexer::scanLine(block.text(), startState);
    }

    m_spans.clear();
    const QString text = block.text();
    const int end = HtmlLexer::scanLine(text, startState, text.size() <= kLongestColouredLine ? &m_spans : nullptr);
    QList<QTextLayout::FormatRange> ranges;
    ranges.reserve(qsizetype(m_spans.size()));
    for (const HtmlLexer::Span &span : m_spans)
        ranges.append({span.start, span.length, m_formats[span.kind]});
    if (m_decoration && text.size() <= kLongestColouredLine)
        m_decoration->decorate(block, text, m_spans, ranges);
    QTextLayout *layout = block.layout();
    // A coloured line is drawn in several pieces, each shaped on its own;
    // lines on screen keep their shapes, so that a repaint does not shape
    // them again.
    layout->setCacheEnabled(true);
    if (layout->formats() != ranges) {
        layout->setFormats(ranges);
        if (line > m_laidOutAnyway)
            m_doc->markContentsDirty(block.position(), qMax(1, block.length() - 1));
    }
    block.setUserState(withColours(userState, m_generation, mark));
    return end;
}

std::pair<QTextBlock, int> HtmlColouring::shownLines() const
{
    // The scroll bar counts lines from the top; a line more than fits is
    // taken at each end for the one partly shown.
    const QTextBlock top = m_doc->findBlockByLineNumber(qMax(0, m_editor.verticalScrollBar()->value()));
    if (!top.isValid())
        return {top, -1};
    const int spacing = qMax(1, m_editor.fontMetrics().lineSpacing());
    int lines = m_editor.viewport()->height() / spacing + 2;
    QTextBlock block = top;
    while (block.next().isValid() && (lines -= qMax(1, block.lineCount())) > 0)
        block = block.next();
    return {top, block.blockNumber()};
}

void HtmlColouring::colourShownLines()
{
    // Colouring a line lays it out, which may ask for a repaint at once.
    if (m_colouringShown)
        return;
    const QScopedValueRollback busy(m_colouringShown, true);
    const auto [top, last] = shownLines();
    if (!top.isValid())
        return;
    // A paint after a change or a scroll already coloured finds nothing new.
    const Shown shown{top.blockNumber(), last, m_known, m_changes, m_generation};
    if (shown == m_shown)
        return;
    if (m_known < last)
        readStatesUpTo(last - 1, kPaintBudgetNs);

    bool known = false;
    int state = startStateOf(top, &known);
    int line = shown.top;
    for (QTextBlock block = top; block.isValid() && line <= last; block = block.next(), ++line) {
        const int end = colour(block, line, state, known);
        known = line < m_known;
        state = known ? endStateOf(block.userState()) : end;
    }
    keepOnly(shown.top, last);
    m_shown = {shown.top, last, m_known, m_changes, m_generation};
    startIdle();
}
