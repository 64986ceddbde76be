// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class SpellingMarks;
class THTMLCodeEdit;

// The editor's context menu over an underlined word: up to eight
// suggestions, "Dodaj do słownika sesji" and "Ignoruj" above the editor's
// own items. A suggestion replaces the word in one undo step.
class SpellingMenu : public QObject
{
    Q_OBJECT
public:
    SpellingMenu(THTMLCodeEdit &editor, SpellingMarks &marks);

    // The menu for the word at Qt position, or null when no underlined
    // word stands there; the caller owns it.
    QMenu *menuAt(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void replace(int start, const QString &word, const QString &by);

    THTMLCodeEdit &m_editor;
    SpellingMarks &m_marks;
};
