// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CompletionPopup.h"

#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "html/HtmlColouring.h"
#include "html/OpenElement.h"
#include "page/PageDocument.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>

#include <utility>

namespace {

// The most of the caret's line read before the caret: a tag begun further
// back is not completed, so a very long line costs no more than this.
constexpr int MaxRead = 4096;
// Lines above the caret whose tags tell the page's case, and the page's
// first lines when those hold none.
constexpr int CaseLines = 20;
constexpr int ShownRows = 10;
// The pause after an opening character that shows the list: well within
// the 100 ms a user waits for it, longer than the time between two keys of
// a fast typist.
constexpr int PauseMs = 55;

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Keys that act on a list: pressed before the pause is over, they find the
// list as it would be after the pause.
bool actsOnList(const QKeyEvent &e)
{
    if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

CompletionPopup::CompletionPopup(THTMLCodeEdit &editor)
    : QListWidget(&editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("CompletionPopup"));
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(editor.font());
    hide();
    m_check.setSingleShot(true);
    m_check.setInterval(0);
    connect(&m_check, &QTimer::timeout, this, &CompletionPopup::check);
    m_pending.setSingleShot(true);
    m_pending.setInterval(PauseMs);
    connect(&m_pending, &QTimer::timeout, this, &CompletionPopup::showPending);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        setCurrentItem(item);
        acceptCurrent();
    });
    // A caret moved by anything but the list's own keys: the list follows
    // or closes once the move is done.
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (isOpen())
            m_check.start();
    });
    connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isOpen())
            place();
    });
    connect(editor.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isOpen())
            place();
    });
    editor.installEventFilter(this);
}

bool CompletionPopup::offerKey(const QKeyEvent &e)
{
    if (!m_on)
        return false;
    // The open list follows what was typed before it takes the next key.
    if (m_check.isActive()) {
        m_check.stop();
        check();
    }
    // Before the pause is over, only the keys that act on a list see it;
    // Esc drops it, and every other key goes on (afterTyped decides).
    if (m_pending.isActive() && (actsOnList(e) || e.key() == Qt::Key_Escape)) {
        m_pending.stop();
        if (e.key() != Qt::Key_Escape)
            showPending();
    }
    if (!isOpen())
        return false;
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    switch (e.key()) {
    case Qt::Key_Up: move(-1); return true;
    case Qt::Key_Down: move(1); return true;
    case Qt::Key_PageUp: move(-ShownRows); return true;
    case Qt::Key_PageDown: move(ShownRows); return true;
    case Qt::Key_Tab: acceptCurrent(); return true;
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_moved)
            return false;
        acceptCurrent();
        return true;
    default:
        return false;
    }
}

void CompletionPopup::afterTyped(const QString &typed)
{
    if (!m_on)
        return;
    m_typed = typed.size() == 1 ? typed.front() : QChar();
    if (isOpen()) {
        m_check.start();
        return;
    }
    if (m_pending.isActive()) {
        // The name after the opening character goes on: the pause starts
        // again; anything else drops what was pending.
        if (keepsPending(m_typed)) {
            m_pendingCaret = m_editor.textCursor().position();
            m_pending.start();
            return;
        }
        m_pending.stop();
    }
    if (mayOpenAfter(m_typed))
        startPending(m_typed);
}

void CompletionPopup::startPending(QChar opener)
{
    m_opener = opener;
    m_openerAt = m_pendingCaret = m_editor.textCursor().position();
    m_pending.start();
}

bool CompletionPopup::keepsPending(QChar typed) const
{
    // A name's characters, typed right at the caret that was left.
    const char16_t u = typed.unicode();
    const bool nameCharacter = isAsciiLetter(typed) || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == ':'
                               || u == '.';
    return nameCharacter && m_editor.textCursor().position() == m_pendingCaret + 1;
}

bool CompletionPopup::showPending()
{
    m_pending.stop();
    const QChar opener = std::exchange(m_opener, QChar());
    if (opener.isNull() || isOpen() || m_editor.textCursor().position() != m_pendingCaret)
        return false;
    // The list opens where the opening character would have opened it with
    // a pause right after it: its context, the name typed since left out.
    const Reading reading = read();
    CompletionContext::Context atOpener = reading.context;
    const int kept = m_openerAt - reading.anchor;
    if (kept < 0 || kept > atOpener.prefix.size())
        return false;
    atOpener.prefix.truncate(kept);
    return CompletionContext::opensAfter(atOpener, opener) && open(reading);
}

bool CompletionPopup::mayOpenAfter(QChar c) const
{
    // A cheap look at the character before the typed one keeps ordinary
    // typing from reading its line.
    const int caret = m_editor.textCursor().position();
    const QChar before = caret >= 2 ? m_editor.document()->characterAt(caret - 2) : QChar();
    return (isAsciiLetter(c) && (before == u'<' || before == u'&')) || (c == u'/' && before == u'<') || c == u' '
           || ((c == u'"' || c == u'\'') && before == u'=');
}

bool CompletionPopup::request()
{
    m_check.stop();
    m_pending.stop();
    return open(read());
}

void CompletionPopup::acceptCurrent()
{
    const int row = currentRow();
    const Reading now = read();
    if (row < 0 || row >= m_entries.size() || !sameList(now)) {
        close();
        return;
    }
    const CompletionContext::Candidate entry = m_entries[row];
    close();
    InsertionRoad &road = m_editor.road();
    const int caret = m_editor.textCursor().position();
    EditBlock block(road);
    road.select(now.anchor, caret - now.anchor);
    road.InsertAtCaret(entry.written);
    if (entry.caretBack > 0)
        road.setCaret(m_editor.textCursor().position() - entry.caretBack);
    m_editor.ensureCursorVisible();
    // An attribute with fixed values goes on with the list of its values.
    const Reading next = read();
    if (CompletionContext::opensAfter(next.context, u'"'))
        open(next);
}

void CompletionPopup::close()
{
    m_check.stop();
    m_moved = false;
    m_entries.clear();
    hide();
}

bool CompletionPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_editor
        && (event->type() == QEvent::FocusOut || event->type() == QEvent::Resize || event->type() == QEvent::Hide)) {
        m_pending.stop();
        if (isOpen())
            close();
    }
    return QListWidget::eventFilter(watched, event);
}

CompletionPopup::Reading CompletionPopup::read() const
{
    const QTextCursor caret = m_editor.textCursor();
    const PageDocument::Line line = m_editor.page().lineAt(caret.position());
    const int column = caret.position() - line.position();
    const int from = qMax(0, column - MaxRead);
    const QString before = line.text().mid(from, column - from);
    // A comment, script or style begun on a line above goes on here.
    const int state = from == 0 ? m_editor.colouring().lineStartState(caret.block()) : HtmlLexer::TextState;
    Reading reading;
    reading.context = CompletionContext::at(before, state);
    reading.anchor = line.position() + from + reading.context.prefixStart;
    return reading;
}

bool CompletionPopup::sameList(const Reading &reading) const
{
    const CompletionContext::Context &a = reading.context;
    const CompletionContext::Context &b = m_shown.context;
    return a.kind != CompletionContext::Kind::None && a.kind == b.kind && reading.anchor == m_shown.anchor
           && a.element == b.element && a.attribute == b.attribute;
}

void CompletionPopup::check()
{
    const QChar typed = std::exchange(m_typed, QChar());
    const Reading reading = read();
    if (isOpen() && sameList(reading)) {
        if (reading.context.prefix != m_shown.context.prefix)
            open(reading);
        return;
    }
    // The list closes where its context ends; the character that ended it
    // may open the next one after a pause (the space after an element's
    // name).
    close();
    if (!typed.isNull() && mayOpenAfter(typed) && CompletionContext::opensAfter(reading.context, typed))
        startPending(typed);
}

bool CompletionPopup::open(const Reading &reading)
{
    using CompletionContext::Kind;
    // The page's case and the open element are read once for a list: its
    // filtering as the user types reads neither again.
    const bool refilter = isOpen() && sameList(reading);
    m_shown = reading;
    const Kind kind = reading.context.kind;
    if (!refilter) {
        const bool named = kind == Kind::Element || kind == Kind::EndTag;
        m_tagCase = named ? pageCase() : CompletionContext::TagCase::Upper;
        m_innermost = kind == Kind::EndTag ? innermostOpen() : QString();
    }
    m_entries = CompletionContext::candidates(reading.context, m_tagCase, m_innermost);
    if (m_entries.isEmpty()) {
        close();
        return false;
    }
    m_moved = false;
    clear();
    for (const CompletionContext::Candidate &entry : std::as_const(m_entries))
        addItem(entry.shown);
    setCurrentRow(0);
    place();
    if (!isVisible()) {
        ++m_timesShown;
        show();
        raise();
    }
    return true;
}

void CompletionPopup::place()
{
    const QRect caret = m_editor.caretRectAt(m_shown.anchor);
    const int rows = qMin<int>(ShownRows, count());
    const int frame = 2 * frameWidth();
    const int height = rows * qMax(1, sizeHintForRow(0)) + frame;
    const int width = qMin(m_editor.width(), sizeHintForColumn(0) + frame + verticalScrollBar()->sizeHint().width() + 8);
    QPoint at = m_editor.viewport()->mapTo(&m_editor, caret.bottomLeft());
    if (at.y() + height > m_editor.height() && at.y() - caret.height() - height >= 0)
        at.setY(at.y() - caret.height() - height);
    at.setX(qBound(0, at.x(), qMax(0, m_editor.width() - width)));
    setGeometry(QRect(at, QSize(width, height)));
}

void CompletionPopup::move(int rows)
{
    setCurrentRow(qBound(0, currentRow() + rows, count() - 1));
    m_moved = true;
}

CompletionContext::TagCase CompletionPopup::pageCase() const
{
    using CompletionContext::Nearest;
    const PageDocument &page = m_editor.page();
    const PageDocument::Line caretLine = page.lineAt(m_shown.anchor);
    const int number = caretLine.number();
    // The caret's line up to the tag being written, and the lines above.
    QString near = caretLine.text().left(qMax(0, m_shown.anchor - caretLine.position() - 2));
    CompletionContext::TagCase found = CompletionContext::TagCase::Upper;
    for (PageDocument::Line line = caretLine.previous(); line.isValid() && line.number() >= number - CaseLines;
         line = line.previous()) {
        if (CompletionContext::tagCaseOf(near, Nearest::Last, &found))
            return found;
        near = line.text();
    }
    if (CompletionContext::tagCaseOf(near, Nearest::Last, &found))
        return found;
    for (PageDocument::Line line = page.firstLine(); line.isValid() && line.number() < qMin(CaseLines, number - CaseLines);
         line = line.next()) {
        if (CompletionContext::tagCaseOf(line.text(), Nearest::First, &found))
            return found;
    }
    // A page without tags: the case the program writes its own in.
    return CompletionContext::TagCase::Upper;
}

QString CompletionPopup::innermostOpen() const
{
    // Read back from the caret's line, a growing number of lines at a
    // time, up to the "</" being written (as "Zamknij znacznik" reads).
    const PageDocument &page = m_editor.page();
    const int end = page.offsetFromPosition(qMax(0, m_shown.anchor - 2));
    const int caretLine = page.lineColumn(end).line;
    OpenElement::Result found;
    for (qint64 lines = 1;; lines *= 4) {
        const int firstLine = int(qMax<qint64>(0, caretLine - lines + 1));
        found = OpenElement::innermost(page.text(page.lineStart(firstLine), end), firstLine == 0);
        if (found.kind != OpenElement::Result::NeedMore)
            break;
    }
    return found.kind == OpenElement::Result::Found ? found.name : QString();
}
