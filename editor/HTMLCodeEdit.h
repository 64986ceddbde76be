// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/InsertionRoad.h"
#include "page/PageDocument.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <optional>
#include <utility>

class CompletionPopup;
class HtmlColouring;

// The document editor: the view of its page (PageDocument), one character
// per document byte shown through the page's character set; its key,
// character and mouse handlers keep the caret display, indent on Enter and
// convert Polish letters, reading only the caret's line.
class THTMLCodeEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit THTMLCodeEdit(QWidget *parent = nullptr);

    InsertionRoad &road() { return m_road; }
    // The page this editor shows and types into.
    PageDocument &page() const { return *m_page; }
    const HeadMarks &headMarks() const { return m_page->headMarks(); }
    HtmlColouring &colouring() const { return *m_colouring; }
    // The completion list at the caret, built at its first use: a list
    // widget is not worth its start-up time before the first key.
    CompletionPopup &completion();

    // Keys of menu items: they never reach the text, also while their item
    // is disabled, and the editor does not claim them before the menu.
    void setReservedShortcuts(const QList<QKeySequence> &keys) { m_reserved = keys; }
    // Room at the left of the text for the line-number gutter.
    void setLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }
    // The first line in the view and where it stands in the view: the
    // gutter walks down from it by line heights instead of asking where
    // each line is.
    QTextBlock firstShownLine() const { return firstVisibleBlock(); }
    QRectF shownLineRect(const QTextBlock &line) const
    {
        return blockBoundingGeometry(line).translated(contentOffset());
    }
    qreal lineHeight(const QTextBlock &line) const;
    // The caret's line across the view. Without wrapping a line is its
    // block, placed by walking down from the top line.
    QRect caretLineRect() const;

    // Replaces the whole text (PageDocument::beginLoad); the status bar
    // shows the declared name when it names another set.
    void loadText(const QString &text, CodePage codePage = CodePage(), const QString &declared = {},
                  std::optional<LineBreak> lineBreak = std::nullopt);
    // The page's replaceText; the caret stays on its line and column, cut to
    // the new text, and the view where it was.
    void replaceText(QString text, CodePage codePage, const QString &declared = {});
    const CodePage &codePage() const { return m_page->codePage(); }
    const QString &declaredName() const { return m_page->declaredName(); }
    void changeCodePage(CodePage codePage, const QString &declared)
    {
        m_page->changeCodePage(codePage, declared);
    }
    LineBreak lineBreak() const { return m_page->lineBreak(); }
    void setLineBreak(LineBreak lineBreak) { m_page->setLineBreak(lineBreak); }

    // The context menu, built anew for each showing; the caller owns it.
    // Without a maker of its own set, the toolkit's menu.
    void setContextMenuMaker(std::function<QMenu *()> make) { m_contextMenu = std::move(make); }
    QMenu *createContextMenu();

    bool followsDeclaration() const { return m_page->followsDeclaration(); }

    // Pastes text that is not on the system clipboard, the way a user's
    // paste goes.
    void pasteFrom(const QMimeData &source);

    // Where a caret stood: its anchor and its position (Qt positions).
    struct Place {
        int anchor = 0;
        int position = 0;
        int start() const { return qMin(anchor, position); }
        int end() const { return qMax(anchor, position); }
        bool hasSelection() const { return anchor != position; }
    };
    static Place placeOf(const QTextCursor &cursor) { return {cursor.anchor(), cursor.position()}; }
    // The caret and its selection now.
    Place caret() const { return placeOf(textCursor()); }
    // Puts the caret there, its selection with it.
    void setCaret(Place place);
    // Selects length positions from position, the caret behind them.
    void select(int position, int length) { setCaret(Place{position, position + length}); }
    // The caret to column of line (0-based); a line past either end is the
    // last one, a column past the line's end its end.
    void setCaretInLine(int line, int column);
    // The line (0-based) of the caret, of position.
    int caretLine() const { return textCursor().blockNumber(); }
    int lineAt(int position) const;
    // Up to length characters from position, not past its line's end.
    QString textInLine(int position, int length) const;
    // Where a caret at position is drawn in the viewport.
    QRect caretRectAt(int position) const;
    // Writes text over the selection as one undo step; the caret behind it,
    // or at caretThen.
    void replaceSelection(const QString &text, std::optional<int> caretThen = std::nullopt);
    // Runs edit as one undo step opened at the caret: its undoing comes
    // back there.
    void editAtCaret(const std::function<void()> &edit);
    // Marks the undo step just written with the caret before it and after
    // it: undoStep puts the caret back to before, redoStep to after.
    void markStepPlace(Place before, Place after);
    // Undo and redo that leave the caret where the step was (a marked
    // step: where the caret stood before or after it) and move the view
    // from where it stood only as far as the caret needs.
    void undoStep();
    void redoStep();

signals:
    void caretPositionShown(const QString &text);
    void characterSetShown(const QString &name);
    void lineBreakShown(const QString &name);
    // The line breaks were chosen anew with the text kept.
    void lineBreakChanged();
    // The set changed with the text kept: by a command, its undoing, or the
    // declaration typed into a page that holds only ASCII.
    void codePageChanged();
    // A whole new text of that many lines is about to replace the old one:
    // whatever depends on the count of lines can take its size before the
    // view lays the lines out.
    void aboutToLoad(int lines);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *e) override;
    // Cut, Copy and drag export every character as it stands (Qt's own
    // export turns the no-break space into a blank).
    QMimeData *createMimeDataFromSelection() const override;

private:
    // The key as the editor takes it when no completion list has taken it.
    void handleKey(QKeyEvent *e);
    void HTMLCodeKeyDown(const QKeyEvent &e);
    void HTMLCodeKeyUp();
    void HTMLCodeMouseDown();
    // The character handler: returns the code to insert, 0 to drop it.
    int HTMLCodeKeyPress(int key);
    void showCaretPosition();
    void takeStep(bool back);
    bool isReserved(const QKeyEvent &e) const;
    // Types text through the character handler; false when the editor's own
    // key handling can insert the single unchanged character itself.
    bool typeText(const QString &text, bool mayDefer);

    PageDocument *m_page;
    InsertionRoad m_road;
    HtmlColouring *m_colouring;
    CompletionPopup *m_completion = nullptr;
    QList<QKeySequence> m_reserved;
    std::function<QMenu *()> m_contextMenu;
    // A drop is under way; its text needs the charset declaration after it.
    bool m_dropping = false;
    bool m_dropDeclares = false;
    // The place a marked step's undoing or redoing asks for; none: -1.
    Place m_stepPlace{-1, -1};
};
