// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/CodePage.h"
#include "editor/HeadMarks.h"
#include "editor/InsertionRoad.h"
#include "text/LineEnds.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <optional>
#include <utility>

class HtmlColouring;

// The document editor: one character per document byte, shown through the
// document's character set; its key, character and mouse handlers keep the
// caret display, indent on Enter and convert Polish letters, reading only
// the caret's line.
class THTMLCodeEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit THTMLCodeEdit(QWidget *parent = nullptr);

    InsertionRoad &road() { return m_road; }
    const HeadMarks &headMarks() const { return *m_marks; }
    HtmlColouring &colouring() const { return *m_colouring; }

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

    // Replaces the whole text (line breaks CR LF or LF), held in the
    // document's character set; declared is the set's name as the page
    // declares it (the status bar shows it when it names another set).
    // While the text holds nothing but ASCII, the set follows the charset
    // declaration (CharsetDeclaration) as it is typed or removed (none:
    // ISO-8859-2), when the new set holds every character of the change;
    // from the first other character on it stays until the next load. The
    // set a declaration chose is undone with the paste or command that
    // brought the declaration; after plain typing, by an undo step of its
    // own just before the typing's. The page's line breaks are those of text (LineEnds), or lineBreak
    // where the text cannot tell them (a recovered text).
    void loadText(const QString &text, CodePage codePage = CodePage(), const QString &declared = {},
                  std::optional<LineBreak> lineBreak = std::nullopt);
    // loadText as one step of the undo history, the set with it: only the
    // stretch that differs is rewritten (TextReload). The caret stays on its
    // line and column, cut to the new text, and the view where it was. The
    // line breaks become the new text's (no undo step); the set follows the
    // declaration afterwards only where it did before too.
    void replaceText(QString text, CodePage codePage, const QString &declared = {});
    const CodePage &codePage() const { return m_codePage; }
    // The set's name as the page declares it; empty when it declares none.
    const QString &declaredName() const { return m_declaredName; }
    // Puts the document into another set as a step of the undo history:
    // undone and redone with the edit block it is part of. The caller has
    // made the text fit for the set.
    void changeCodePage(CodePage codePage, const QString &declared);
    // How a save ends the page's lines. The user's choice changes no text,
    // so it is no step of the undo history.
    LineBreak lineBreak() const { return m_lineBreak; }
    void setLineBreak(LineBreak lineBreak);

    // The context menu, built anew for each showing; the caller owns it.
    // Without a maker of its own set, the toolkit's menu.
    void setContextMenuMaker(std::function<QMenu *()> make) { m_contextMenu = std::move(make); }
    QMenu *createContextMenu();

    // Whether the set still follows a typed or pasted declaration (the text
    // has held nothing but ASCII since the load).
    bool followsDeclaration() const { return m_followsDeclaration; }

    // Pastes text that is not on the system clipboard, the way a user's
    // paste goes.
    void pasteFrom(const QMimeData &source);

    // Where a caret stood: its anchor and its position (Qt positions).
    struct Place {
        int anchor = 0;
        int position = 0;
    };
    static Place placeOf(const QTextCursor &cursor) { return {cursor.anchor(), cursor.position()}; }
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
    void HTMLCodeKeyDown(const QKeyEvent &e);
    void HTMLCodeKeyUp();
    void HTMLCodeMouseDown();
    // The character handler: returns the code to insert, 0 to drop it.
    int HTMLCodeKeyPress(int key);
    void showCaretPosition();
    // The set, and how it follows the declaration: what an undo step of the
    // set gives back.
    struct SetState {
        CodePage codePage;
        QString declaredName;
        bool follows = false;
        std::optional<CodePage::Set> declared;
    };
    SetState setState() const;
    void restoreSetState(const SetState &state);
    void followDeclaration(int position, int charsRemoved, int charsAdded);
    // Puts the set that followDeclaration changed into the undo step of the
    // edit that changed the declaration, once the document has finished it.
    void recordFollowedSet();
    // Whether every character of the lines from position to position + length
    // has its place in page.
    bool holdsChange(const CodePage &page, int position, int length) const;
    friend class CodePageStep;
    friend class PlaceStep;
    void takeStep(bool back);
    bool isReserved(const QKeyEvent &e) const;
    // Types text through the character handler; false when the editor's own
    // key handling can insert the single unchanged character itself.
    bool typeText(const QString &text, bool mayDefer);

    CodePage m_codePage;
    LineBreak m_lineBreak = LineBreak::CrLf;
    bool m_followsDeclaration = true;
    // The set the declaration named at the last change.
    std::optional<CodePage::Set> m_declared;
    QString m_declaredName;
    // The set before and after followDeclaration changed it, until the
    // change is recorded as an undo step.
    std::optional<std::pair<SetState, SetState>> m_followed;
    InsertionRoad m_road;
    HeadMarks *m_marks;
    HtmlColouring *m_colouring;
    QList<QKeySequence> m_reserved;
    std::function<QMenu *()> m_contextMenu;
    // A drop is under way; its text needs the charset declaration after it.
    bool m_dropping = false;
    bool m_dropDeclares = false;
    // The place a marked step's undoing or redoing asks for; none: -1.
    Place m_stepPlace{-1, -1};
};
