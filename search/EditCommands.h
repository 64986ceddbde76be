// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchFields.h"
#include "search/TextSearch.h"

#include <QObject>
#include <QString>

class QWidget;
class TFindDialog;
class TGoToLineDialog;
class THTMLCodeEdit;
class TReplaceDialog;

// The Edit menu's search commands: find again on a key, the replace dialog
// and going to a line. Keeps the last search, from either dialog, for F3;
// the notes for the status bar come out as noted().
class EditCommands : public QObject
{
    Q_OBJECT
public:
    EditCommands(THTMLCodeEdit &edit, QWidget &window);

    // Shows the find dialog; closed, it leaves the focus in the editor.
    void showFind(TFindDialog &dialog);
    // The find dialog's search just ran: F3 repeats it.
    void rememberFind(const TFindDialog &dialog);
    // F3 (backward false) and Shift+F3: the last search again from the
    // caret; without one, false (the caller shows the find dialog).
    bool findAgain(bool backward);

    // Shows the replace dialog, built on first use.
    void showReplace();
    TReplaceDialog &replaceDialog();

    // Asks for a line number and puts the caret at the start of that line,
    // the line in the middle of the view.
    void goToLine();
    TGoToLineDialog &goToLineDialog();

signals:
    void noted(const QString &text);

private:
    void replaceFind();
    void replaceOne();
    void replaceEvery();
    // The search dialogs that are shown move aside from the selection.
    void keepDialogsClear();
    // The status bar's note on a search that went backward or down.
    void report(const TextSearch::Outcome &outcome, bool backward);

    THTMLCodeEdit &m_edit;
    QWidget &m_window;
    SearchFields m_last;
    TFindDialog *m_find = nullptr;
    TReplaceDialog *m_replace = nullptr;
    TGoToLineDialog *m_goToLine = nullptr;
};
