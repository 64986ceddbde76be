// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/HTMLCodeEdit.h"

#include "editor/AutoIndent.h"
#include "editor/CaretGeometry.h"
#include "editor/CompletionPopup.h"
#include "text/CharsetDeclaration.h"
#include "editor/EditBlock.h"
#include "editor/EditorText.h"
#include "html/HtmlColouring.h"
#include "editor/NationalLetters.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

bool isEnterKey(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// Alt with a letter and without Ctrl belongs to the menus: it never types.
bool isMenuChord(const QKeyEvent &e)
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !e.text().isEmpty();
}

// A key that types a character: Enter without Ctrl or Alt, or text that the
// editor itself would insert. Only Ctrl and Ctrl+Shift make text a command;
// AltGr (Ctrl+Alt on some systems) and Alt still type, so every character
// the editor would take passes the character handler first.
bool typesCharacter(const QKeyEvent &e)
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    if (isEnterKey(e))
        return !(mods & (Qt::ControlModifier | Qt::AltModifier));
    const QString text = e.text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers chord = mods & ~Qt::KeypadModifier;
    if (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar c = text.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format
           || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

QFont editorFont()
{
    QFont font(QStringLiteral("Courier New"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    return font;
}

} // namespace

THTMLCodeEdit::THTMLCodeEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_page(new PageDocument(this))
    , m_road(*this)
{
    // The view lays the page's lines out as plain text.
    QTextDocument &store = m_page->store();
    store.setDocumentLayout(new QPlainTextDocumentLayout(&store));
    setDocument(&store);
    setObjectName(QStringLiteral("HTMLCode"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(editorFont());
    m_colouring = new HtmlColouring(*this);
    connect(m_page, &PageDocument::characterSetSet, this, [this] {
        emit characterSetShown(CharsetDeclaration::shownName(m_page->codePage(), m_page->declaredName()));
    });
    connect(m_page, &PageDocument::codePageChanged, this, &THTMLCodeEdit::codePageChanged);
    connect(m_page, &PageDocument::lineBreakSet, this,
            [this] { emit lineBreakShown(LineEnds::name(m_page->lineBreak())); });
    connect(m_page, &PageDocument::lineBreakChanged, this, &THTMLCodeEdit::lineBreakChanged);
}

CompletionPopup &THTMLCodeEdit::completion()
{
    if (!m_completion)
        m_completion = new CompletionPopup(*this);
    return *m_completion;
}

qreal THTMLCodeEdit::lineHeight(const QTextBlock &line) const
{
    // A laid-out line of one row answers from its layout, which costs a
    // fraction of asking the document's layout for the line's box; the last
    // line's box also holds the document's margin.
    const QTextLayout *layout = line.layout();
    if (line.isVisible() && layout->lineCount() == 1 && line.next().isValid())
        return layout->lineAt(0).height();
    return blockBoundingRect(line).height();
}

QRect THTMLCodeEdit::caretLineRect() const
{
    if (lineWrapMode() != NoWrap) {
        const QRect caret = cursorRect();
        return {0, caret.top(), viewport()->width(), caret.height()};
    }
    const QTextBlock caret = textCursor().block();
    const int caretNumber = caret.blockNumber();
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    // From the top line down, as far as a view's height below the view.
    if (block.isValid() && caretNumber >= number) {
        qreal top = shownLineRect(block).top();
        const int limit = 2 * viewport()->height();
        for (; number < caretNumber && top < limit; ++number, block = block.next())
            top += lineHeight(block);
        if (number == caretNumber)
            return {0, qRound(top), viewport()->width(), qRound(lineHeight(caret))};
    }
    const QRectF line = shownLineRect(caret);
    return {0, qRound(line.top()), viewport()->width(), qRound(line.height())};
}

void THTMLCodeEdit::loadText(const QString &text, CodePage codePage, const QString &declared,
                             std::optional<LineBreak> lineBreak)
{
    const qsizetype lines = m_page->beginLoad(text, codePage, lineBreak);
    emit aboutToLoad(int(qMin<qsizetype>(lines, INT_MAX)));
    setPlainText(text);
    m_page->endLoad(text, declared);
}

void THTMLCodeEdit::replaceText(QString text, CodePage codePage, const QString &declared)
{
    const QTextCursor caret = textCursor();
    const int line = caret.blockNumber();
    const int column = caret.positionInBlock();
    const bool caretShown = viewport()->rect().intersects(cursorRect());
    const Place before = placeOf(caret);
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    m_page->replaceText(std::move(text), codePage, declared);

    const QTextBlock block = document()->findBlockByNumber(qMin(line, document()->blockCount() - 1));
    const QString shown = block.text();
    qsizetype at = qMin<qsizetype>(column, shown.size());
    if (at > 0 && at < shown.size() && shown.at(at).isLowSurrogate())
        --at;
    QTextCursor place(block);
    place.setPosition(block.position() + int(at));
    setTextCursor(place);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
    if (caretShown)
        ensureCursorVisible();
    markStepPlace(before, placeOf(place));
}

void THTMLCodeEdit::setCaret(Place place)
{
    QTextCursor c(document());
    c.setPosition(place.anchor);
    c.setPosition(place.position, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void THTMLCodeEdit::setCaretInLine(int line, int column)
{
    QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        block = document()->lastBlock();
    QTextCursor c(block);
    c.setPosition(block.position() + qMin(column, block.length() - 1));
    setTextCursor(c);
}

int THTMLCodeEdit::lineAt(int position) const
{
    return document()->findBlock(position).blockNumber();
}

QString THTMLCodeEdit::textInLine(int position, int length) const
{
    const QTextBlock block = document()->findBlock(position);
    return block.text().mid(position - block.position(), length);
}

QRect THTMLCodeEdit::caretRectAt(int position) const
{
    QTextCursor c(document());
    c.setPosition(position);
    return cursorRect(c);
}

void THTMLCodeEdit::replaceSelection(const QString &text, std::optional<int> caretThen)
{
    QTextCursor caret = textCursor();
    caret.beginEditBlock();
    caret.insertText(text);
    caret.endEditBlock();
    if (caretThen)
        caret.setPosition(*caretThen);
    setTextCursor(caret);
}

void THTMLCodeEdit::editAtCaret(const std::function<void()> &edit)
{
    QTextCursor caret = textCursor();
    caret.beginEditBlock();
    edit();
    caret.endEditBlock();
}

void THTMLCodeEdit::markStepPlace(Place before, Place after)
{
    // Rides at the end of the step just written, never a step of its own:
    // its undoing and redoing tell where the caret stood before and after.
    if (!m_page->isUndoAvailable())
        return;
    PageDocument::EditGroup step(*m_page, PageDocument::EditGroup::Join::PreviousStep);
    m_page->addUndoStep([this, before] { m_stepPlace = before; }, [this, after] { m_stepPlace = after; });
}

void THTMLCodeEdit::undoStep()
{
    takeStep(true);
}

void THTMLCodeEdit::redoStep()
{
    takeStep(false);
}

void THTMLCodeEdit::takeStep(bool back)
{
    QScrollBar *vertical = verticalScrollBar();
    QScrollBar *horizontal = horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    m_stepPlace = {-1, -1};
    if (back)
        undo();
    else
        redo();
    if (m_stepPlace.position >= 0) {
        const int last = document()->characterCount() - 1;
        QTextCursor caret = textCursor();
        caret.setPosition(qBound(0, m_stepPlace.anchor, last));
        caret.setPosition(qBound(0, m_stepPlace.position, last), QTextCursor::KeepAnchor);
        setTextCursor(caret);
    }
    // Qt's own undo may have scrolled to a place of its choosing first.
    vertical->setValue(top);
    horizontal->setValue(left);
    ensureCursorVisible();
    showCaretPosition();
}

bool THTMLCodeEdit::event(QEvent *e)
{
    // A menu item's key goes to the menu first, not to the editor's own
    // clipboard or selection handling.
    if (e->type() == QEvent::ShortcutOverride && isReserved(*static_cast<QKeyEvent *>(e)))
        return true;
    return QPlainTextEdit::event(e);
}

bool THTMLCodeEdit::isReserved(const QKeyEvent &e) const
{
    if (m_reserved.isEmpty())
        return false;
    const QKeySequence pressed(e.keyCombination());
    for (const QKeySequence &key : m_reserved) {
        if (key.matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

void THTMLCodeEdit::keyPressEvent(QKeyEvent *e)
{
    // An open completion list takes its keys first; every other key is the
    // editor's as before, and the list follows what it wrote.
    const bool byUser = !m_road.isSimulatingKey();
    if (byUser && completion().offerKey(*e)) {
        e->accept();
        return;
    }
    handleKey(e);
    if (byUser)
        completion().afterTyped(typesCharacter(*e) ? e->text() : QString());
}

void THTMLCodeEdit::handleKey(QKeyEvent *e)
{
    // A simulated Enter arrives as a character alone, without a key-down.
    const bool simulatedEnter = m_road.isSimulatingKey() && isEnterKey(*e);
    if (!simulatedEnter)
        HTMLCodeKeyDown(*e);
    if (!m_road.isSimulatingKey() && isReserved(*e)) {
        e->accept();
        return;
    }
    if (isMenuChord(*e)) {
        e->ignore();
        return;
    }
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        takeStep(e->matches(QKeySequence::Undo));
        e->accept();
        return;
    }
    if (typesCharacter(*e)) {
        const QString text = isEnterKey(*e) ? QStringLiteral("\r") : e->text();
        if (typeText(text, true)) {
            e->accept();
            ensureCursorVisible();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void THTMLCodeEdit::keyReleaseEvent(QKeyEvent *e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    HTMLCodeKeyUp();
}

void THTMLCodeEdit::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    HTMLCodeMouseDown();
}

void THTMLCodeEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    HTMLCodeMouseDown();
}

void THTMLCodeEdit::inputMethodEvent(QInputMethodEvent *e)
{
    if (e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // The committed text is typed like keys; a composition that goes on
    // after it is left to the editor.
    if (e->replacementLength() > 0 || e->replacementStart() != 0) {
        QTextCursor cursor = textCursor();
        const int at = cursor.position() + e->replacementStart();
        cursor.setPosition(qBound(0, at, document()->characterCount() - 1));
        cursor.setPosition(qBound(0, at + e->replacementLength(), document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    typeText(e->commitString(), false);
    completion().afterTyped(e->commitString());
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    ensureCursorVisible();
    e->accept();
}

QMenu *THTMLCodeEdit::createContextMenu()
{
    return m_contextMenu ? m_contextMenu() : createStandardContextMenu();
}

void THTMLCodeEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

bool THTMLCodeEdit::typeText(const QString &text, bool mayDefer)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineBreak = c == u'\r' || c == u'\n';
        qsizetype end = i + 1;
        if (c.isHighSurrogate() && end < text.size() && text[end].isLowSurrogate())
            ++end;
        const QStringView typed = QStringView(text).mid(i, end - i);
        i = end - 1;

        // The character handler sees the key as the keyboard delivers it;
        // what it writes, the charset line included, is one undo step.
        const int key = lineBreak ? InsertionRoad::Enter : NationalLetters::keyboardCode(typed);
        EditBlock block(m_road);
        const int code = HTMLCodeKeyPress(key);
        if (code == 0)
            continue;
        QString insert;
        if (NationalLetters::isNationalLetter(key)) {
            insert = QString(NationalLetters::writtenLetter(m_page->codePage(), code));
        } else if (lineBreak) {
            insert = QStringLiteral("\n");
        } else {
            // Encoded in the document's set, or written as its reference.
            insert = m_page->codePage().toEditorText(typed);
            // The first other character in a page that follows its
            // declaration ends the following: it goes in by the road, as a
            // step of its own that the end of the following joins.
            if (mayDefer && typed.size() == text.size() && insert == typed
                && (!m_page->followsDeclaration() || std::all_of(insert.cbegin(), insert.cend(), [](QChar c) { return c.unicode() < 0x80; })))
                return false;
        }
        m_road.TypeAtCaret(insert);
    }
    return true;
}

int THTMLCodeEdit::HTMLCodeKeyPress(int key)
{
    if (key == InsertionRoad::Enter && m_road.AutoIndentArmed()) {
        AutoIndent::handleEnter(m_road);
        key = 0;
    }
    if (NationalLetters::isNationalLetter(key)) {
        NationalLetters::EnsureCharsetMeta(m_road, m_page->headMarks());
        key = NationalLetters::ConvertTypedLetter(key);
    }
    m_road.setAutoIndentArmed(true);
    return key;
}

void THTMLCodeEdit::HTMLCodeKeyDown(const QKeyEvent &e)
{
    showCaretPosition();
    m_road.setAutoIndentArmed(true);
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down)) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (e.key() == Qt::Key_Up ? -1 : 1));
    }
}

void THTMLCodeEdit::HTMLCodeKeyUp()
{
    showCaretPosition();
    m_road.setAutoIndentArmed(true);
}

void THTMLCodeEdit::HTMLCodeMouseDown()
{
    showCaretPosition();
    m_road.setAutoIndentArmed(true);
}

void THTMLCodeEdit::showCaretPosition()
{
    emit caretPositionShown(CaretGeometry::caretPositionText(*this));
}

bool THTMLCodeEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Dropped files are opened by the window, never pasted as their paths.
    if (source->hasUrls()) {
        for (const QUrl &url : source->urls()) {
            if (url.isLocalFile())
                return false;
        }
    }
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void THTMLCodeEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    if (!m_dropping) {
        // One undo step of its own, the declaration its Polish letters
        // need included; it never merges with the typing just before it,
        // nor with the paste before it.
        m_road.PasteFrom(*source);
        return;
    }
    // The toolkit's drop holds an edit block open around this paste: the
    // declaration waits until it is closed (dropEvent).
    m_dropDeclares = m_road.mayDeclare(source->text());
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(m_page->codePage().toEditorText(source->text()));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void THTMLCodeEdit::dropEvent(QDropEvent *e)
{
    m_dropping = true;
    m_dropDeclares = false;
    QPlainTextEdit::dropEvent(e);
    m_dropping = false;
    if (std::exchange(m_dropDeclares, false)) {
        EditBlock block(m_road, EditBlock::Join::PreviousStep);
        m_road.declareLetters();
    }
}

void THTMLCodeEdit::pasteFrom(const QMimeData &source)
{
    // The road pastes inside an open edit block, where the layout has not
    // caught up with the text: setting or showing the caret now reads stale
    // line layouts (a crash once a replaced selection reached above the
    // view). The editor's own cursor follows the insertion at its place;
    // the road shows it when the block is closed.
    if (!source.hasText())
        return;
    textCursor().insertText(m_page->codePage().toEditorText(source.text()));
}

QMimeData *THTMLCodeEdit::createMimeDataFromSelection() const
{
    QString text = textCursor().selection().toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}
